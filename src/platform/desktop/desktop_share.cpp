/*
 * Copies the shared text to the clipboard and reports the share as complete, whether or not a
 * notice service is there to show the toast. The title and targets play no part.
 */
#include "platform/desktop/desktop_share.hpp"

#include "engine/localisation.hpp"
#include "platform/plugin/notice_plugin.hpp"
#include "platform/plugin/plugin_messages.hpp"
#include "platform/system/clipboard.hpp"
#include "texts/platform.hpp"

void DesktopShare::OnSocialShareText(const QString& text, const QString&, const QString&) {
    World& world = World::current();
    clipboard().setText(text);
    if (auto* notices = world.service<NoticePlugin>())
        notices->showToast(world.texts().forDisplay(localised(textkey::systemCopiedToShare)), 1);
    PluginMessages::send(receiver::shareComplete, "clipboard");
}
