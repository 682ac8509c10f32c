/*
 * Decides whether a screen's request for an ad may go on to the mediation. Rewarded videos are
 * limited by daily counters, interstitials by the number of launches and by time gaps, all kept in
 * the State that the boot step fills. A permitted show first stamps its clock, then goes to
 * AdMediationManager with the caller's handler, or with OnAdResult if there is none.
 */
#include "meta/ads/vx_ad_support_manager.hpp"

#include "match/turns/game_manager.hpp"
#include "meta/ads/daily_caps.hpp"
#include "meta/ads/mediation/ad_mediation_manager.hpp"
#include "meta/meta_host.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace {

using VXPlugins::boolText;
using VXPlugins::AdMediation::adLog;
using VXPlugins::AdMediation::AdMediationManager;

constexpr auto tutorialLine = "VXAdSupportManager IsTutorialActive :- False";

// Takes away the button behind a placement that has run out. The two coin offers need the menu to
// be up and the double-up button needs a running match; otherwise nothing happens.
void hideOfferOf(const QString& placement) {
    MetaHost& menu = MetaHost::get();
    const GameManager* match = GameManager::SharedInstance();
    if (menu.isMenuUp() && placement == VXAdSupportManager::PLACEMENT_GET_FREE_COINS_STORE)
        menu.withdrawFreeCoinsOffer(false);
    else if (menu.isMenuUp() && placement == VXAdSupportManager::PLACEMENT_GET_FREE_COINS_HOME_SCREEN)
        menu.withdrawFreeCoinsOffer(true);
    else if (match && match->btnDoubleUp &&
             placement == VXAdSupportManager::PLACEMENT_RESULT_SCREEN_REWARD_DOUBLE)
        setActive(match->btnDoubleUp, false);
}

/// False when the placement has no view left today.
bool spendView(const QString& placement) {
    const DailyCap* cap = std::ranges::find(dailyCaps, placement, &DailyCap::placement);
    // A placement without an entry in the table has no daily limit.
    if (cap == std::end(dailyCaps))
        return true;
    int& viewsLeft = VXAdSupportManager::state().*cap->counter;
    const bool hasView = viewsLeft > 0;
    // The preference is written together with the counter, so a restart on the same day does not
    // bring the view back. With 1 view left, the call stores 0, hides the offer and returns true;
    // the next call finds 0 and returns false.
    if (hasView)
        prefs().setInt(cap->preferenceKey(), --viewsLeft);
    if (viewsLeft < 1)
        hideOfferOf(placement);
    return hasView;
}

// The launch count must exceed the threshold: with a threshold of 2, the third launch is the first
// to qualify. A gap is met on its exact second: after an ad at 100s with a gap of 60s, 159s is
// refused and 160s passes. A last time of 0s means nothing was shown yet, so no rest is needed.
bool isInterstitialDue(const VXAdSupportManager::State& pacing, Seconds now) {
    const auto hasRested = [now](Seconds last, Seconds gap) { return last == 0s || now - last >= gap; };
    return prefs().getInt(VXAdSupportManager::launchCountKey) > pacing.Ads_On_Consecutive_Launch &&
           now - pacing.appStarttime >= pacing.interstitialLaunchDelayTime &&
           hasRested(pacing.lasttimeadshown, pacing.interstitialDelayTime) &&
           hasRested(pacing.lasttimeadshownReward, pacing.delayBetweenInterstitialandReward);
}

} // namespace

bool VXAdSupportManager::IsVideoAdAvailable(const QString& placement) {
    const bool isAvailable = AdMediationManager::IsVideoAdAvailable(placement);
    adLog("VXAdSupportManagerIsVideoAvailable()->>Video for placement: " + placement + " Availablity:- " +
          boolText(isAvailable));
    return isAvailable;
}

bool VXAdSupportManager::IsInterstitialAvailable(const QString& placement) {
    const bool isAvailable = AdMediationManager::IsInterstitialAdAvailable(placement);
    adLog("VXAdSupportManagerIsInterstitialAvailable()->>Interstitial for placement: " + placement +
          " Availablity :- " + boolText(isAvailable));
    if (!isAvailable)
        PreloadInterstitialAd(placement);
    return isAvailable;
}

void VXAdSupportManager::PreloadVideoRewardAd(const QString& placement, Handler handler) {
    AdMediationManager::PreloadVideoAd(placement, std::move(handler));
}

void VXAdSupportManager::PreloadInterstitialAd(const QString& placement, Handler handler) {
    AdMediationManager::PreloadInterstitialAd(placement, std::move(handler));
}

void VXAdSupportManager::ShowVideoRewardAd(const QString& placement, Handler handler) {
    // Availability is checked before spendView, so that no daily view is spent when there is
    // nothing to show.
    if (!IsVideoAdAvailable(placement))
        return;
    adLog(tutorialLine);
    if (!spendView(placement))
        return;
    // This stamp also holds back interstitials, through delayBetweenInterstitialandReward.
    state().lasttimeadshownReward = World::current().gameTime();
    adLog("VXAdSupportManager.ShowVideoRewardAd placement :-" + placement);
    AdMediationManager::ShowVideoAd(placement, handler ? std::move(handler) : OnAdResult);
}

void VXAdSupportManager::ShowInterstitialAd(const QString& placement, Handler handler) {
    adLog(tutorialLine);
    const Seconds now = World::current().gameTime();
    // Availability comes first because that check requests a preload when no ad is loaded, even if
    // the pacing would refuse the show anyway.
    if (!IsInterstitialAvailable(placement) || !isInterstitialDue(state(), now))
        return;
    state().lasttimeadshown = now;
    adLog("VXAdSupportManager.ShowInterstitialAd placement :-" + placement);
    AdMediationManager::ShowInterstitialAd(placement, handler ? std::move(handler) : OnAdResult);
}

// The lambda copies the placement and handler, since the caller's references may be gone when it
// runs. Availability and pacing are judged after the delay, not when the call is made. Without a
// manager in the world, nothing is scheduled.
void VXAdSupportManager::ShowInterstitialAd_Delay(const QString& placement, Seconds delay, Handler handler) {
    if (VXAdSupportManager* host = SharedInstance())
        host->invoke("ShowInterstitialAd_Delay", delay,
                     [placement, handler] { ShowInterstitialAd(placement, handler); });
}
