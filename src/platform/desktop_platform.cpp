/*
 * Fills the gaps in a World's services with their desktop forms. The install function goes through
 * a fixed list and hands each pair of interface and implementation to one helper, which asks the
 * World first and builds only what it lacks. A service that is to take the place of a desktop form
 * must therefore be provided before the install call.
 */
#include "platform/desktop_platform.hpp"

#include "engine/world.hpp"
#include "platform/ads/desktop_ad_networks.hpp"
#include "platform/desktop/desktop_analytics.hpp"
#include "platform/desktop/desktop_connectivity.hpp"
#include "platform/desktop/desktop_device.hpp"
#include "platform/desktop/desktop_native_library.hpp"
#include "platform/desktop/desktop_notices.hpp"
#include "platform/desktop/desktop_notifications.hpp"
#include "platform/desktop/desktop_overlays.hpp"
#include "platform/desktop/desktop_permissions.hpp"
#include "platform/desktop/desktop_share.hpp"
#include "platform/game_services/desktop_game_services.hpp"
#include "platform/rooms/relay_room_client.hpp"
#include "platform/social_login/desktop_social_login.hpp"

namespace {

// The first argument is the World to look in; those after it go to the constructor of
// `DesktopForm`. So `(world, world)` builds a form that receives the World, and `(world)` builds
// one without arguments.
template <class Service, class DesktopForm, class... Args>
void provideDefault(World& world, Args&... args) {
    // The test stands before `make_shared`, so that no desktop constructor runs for a service that
    // is already there.
    if (!world.service<Service>())
        world.provide<Service>(std::make_shared<DesktopForm>(args...));
}

} // namespace

void installDesktopPlatform(World& world) {
    provideDefault<AnalyticsPlugin, DesktopAnalytics>(world, world);
    provideDefault<NoticePlugin, DesktopNotices>(world, world);
    provideDefault<SocialLogin, DesktopSocialLogin>(world, world);
    provideDefault<RoomClient, RelayRoomClient>(world, world);
    provideDefault<SharePlugin, DesktopShare>(world);
    provideDefault<BannerSdk, DesktopBanner>(world);
    provideDefault<IronSourceSdk, DesktopIronSource>(world);
    provideDefault<ZaprSdk, DesktopZapr>(world);
    provideDefault<GameServices, DesktopGameServices>(world);
    provideDefault<UtilPlugin, DesktopUtil>(world);
    provideDefault<DevicePlugin, DesktopDevice>(world);
    provideDefault<PermissionPlugin, DesktopPermissions>(world);
    provideDefault<NotificationPlugin, DesktopNotifications>(world, world);
    provideDefault<ConnectivityPlugin, DesktopConnectivity>(world, world);
    provideDefault<ShortcutPlugin, DesktopShortcuts>(world);
    provideDefault<LocationPlugin, DesktopLocation>(world);
    provideDefault<FrameProgressPlugin, DesktopFrameProgress>(world);
    provideDefault<CircleProgressPlugin, DesktopCircleProgress>(world);
    provideDefault<BackgroundImagePlugin, DesktopBackgroundImage>(world);
    provideDefault<NativeLibrary, DesktopNativeLibrary>(world, world);
}
