/*
 * Plays the part of the advertising networks on the desktop by turning their calls into house ads
 * and their outcomes into the networks' events. Loading asks HouseAds whether it has fill and
 * answers through a posted call; showing goes to HouseAds::play, whose outcome picks the events to
 * raise. The IronSource banner is passed on to the BannerSdk service, so both kinds of banner
 * share one strip.
 */
#include "platform/ads/desktop_ad_networks.hpp"

#include "engine/world.hpp"
#include "platform/ads/house_ads.hpp"

namespace {

using Outcome = HouseAds::Outcome;

constexpr auto noFill = "No fill";
constexpr auto cannotPlay = "The ad could not be played";

// Posting keeps the promise that events come in a later frame, so a caller can finish its own work
// before the answer arrives.
void answerLater(std::function<void()> answer) {
    World::current().post(&World::current(), std::move(answer));
}

void answerLoad(const Event<>& ready, const Event<const QString&>& error) {
    // Fill is checked when the answer is due, not when the load was asked for. The captured
    // references outlive this call because callers pass events that are members of the network.
    answerLater([&] { HouseAds::instance().hasFill() ? ready() : error(noFill); });
}

} // namespace

void DesktopBanner::load(const QString& adUnit, AdPosition position) {
    HouseAds& ads = HouseAds::instance();
    // Returning here leaves a strip that is already on screen as it was, and uses up no subject.
    if (!ads.hasFill())
        return answerLater([this] { noticed(Notice::FailedToLoad, noFill); });
    strip_.show(
        {{"subject", ads.nextSubject()}, {"adUnit", adUnit}, {"isAtTop", position == AdPosition::Top}});
    answerLater([this] { noticed(Notice::Loaded, {}); });
}

// The house ads are part of the game, and have its version.
QString DesktopIronSource::pluginVersion() {
    return World::current().options().appVersion;
}

void DesktopIronSource::init(const Settings&) {
    isInitialised_ = true;
    // Availability is worked out when the event fires, after the flag above has been set.
    answerLater([this] { videoAvailabilityChanged(isRewardedVideoAvailable()); });
}

bool DesktopIronSource::isRewardedVideoAvailable() {
    return isInitialised_ && HouseAds::instance().hasFill();
}

void DesktopIronSource::showRewardedVideo(const QString&) {
    HouseAds::instance().play(HouseAds::Kind::Video, [this](Outcome outcome) {
        // A failure raises no closing event. A finished video gives the reward first and then the
        // closing notice; one closed early gives the notice alone.
        if (outcome == Outcome::Failed)
            return videoShowFailed(cannotPlay);
        if (outcome == Outcome::Finished)
            videoRewarded("Reward", 1);
        noticed("RewardedVideoAdClosed");
    });
}

void DesktopIronSource::loadInterstitial() {
    answerLater([this] {
        hasInterstitial_ = HouseAds::instance().hasFill();
        hasInterstitial_ ? interstitialReady() : noticed("InterstitialAdLoadFailed");
    });
}

bool DesktopIronSource::isInterstitialReady() {
    // A loaded ad still needs fill: going offline makes this false, and coming back makes it true
    // again without another load.
    return hasInterstitial_ && HouseAds::instance().hasFill();
}

void DesktopIronSource::showInterstitial(const QString&) {
    // Cleared before playing, so an ad that fails to play is used up as well and the next one
    // needs a new load.
    hasInterstitial_ = false;
    HouseAds::instance().play(HouseAds::Kind::Interstitial, [this](Outcome outcome) {
        outcome == Outcome::Failed ? interstitialShowFailed(cannotPlay) : interstitialClosed();
    });
}

void DesktopIronSource::loadBanner(const QString& placement, AdPosition position) {
    banner_ = {placement, position};
    displayBanner();
}

void DesktopIronSource::displayBanner() {
    if (banner_)
        World::current().service<BannerSdk>()->load(banner_->first, banner_->second);
}

void DesktopIronSource::hideBanner() {
    // Keeps the remembered placement, so displayBanner can bring the banner back.
    if (banner_)
        World::current().service<BannerSdk>()->destroy();
}

void DesktopIronSource::destroyBanner() {
    // Must come before the reset, since hideBanner does nothing once the placement is forgotten.
    hideBanner();
    banner_.reset();
}

void DesktopZapr::loadInterstitialAd(const QString&, const QString&) {
    answerLoad(interstitialReady, interstitialError);
}

void DesktopZapr::showInterstitialAd() {
    if (!HouseAds::instance().hasFill())
        return answerLater([this] { interstitialError(noFill); });
    HouseAds::instance().play(HouseAds::Kind::Interstitial, [this](Outcome outcome) {
        outcome == Outcome::Failed ? interstitialError(cannotPlay) : interstitialClosed();
    });
}

void DesktopZapr::loadVideoAd(const QString&) {
    answerLoad(videoReady, videoError);
}

void DesktopZapr::showVideoAd() {
    // HouseAds::play does not check fill itself, so it is tested here and reported as an error.
    if (!HouseAds::instance().hasFill())
        return answerLater([this] { videoError(noFill); });
    HouseAds::instance().play(HouseAds::Kind::Video, [this](Outcome outcome) {
        if (outcome == Outcome::Failed)
            return videoError(cannotPlay);
        if (outcome == Outcome::Finished)
            videoFinished();
        videoPlayerClosed();
    });
}
