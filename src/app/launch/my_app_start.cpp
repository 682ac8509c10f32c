/*
 * Sets up the ad SDK once as the scene starts, under a fixed user id, and forwards each pause or
 * resume.
 */
#include "app/launch/my_app_start.hpp"

#include "platform/ads/ad_networks.hpp"

void MyAppStart::onStart() {
    IronSourceSdk& sdk = *world().service<IronSourceSdk>();
    sdk.getAdvertiserId();
    sdk.validateIntegration();
    sdk.init({.applicationKey = applicationKey, .userId = "uniqueUserId", .hasClientSideCallbacks = true});
}

void MyAppStart::onPause(bool paused) {
    world().service<IronSourceSdk>()->onApplicationPause(paused);
}
