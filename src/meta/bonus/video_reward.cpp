/*
 * Fills the texts of the two reward popups and handles their buttons. Closing the video popup only
 * plays the count-up, whereas the like popup also adds coins, and a stored flag limits that to one
 * payment.
 */
#include "meta/bonus/video_reward.hpp"

#include "app_state/analytics_names.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "meta/decorations/coin_collect.hpp"
#include "meta/menu_popups.hpp"
#include "meta/meta_host.hpp"

void VideoReward::ShowRewardMsg(const QString& rewardMsg) {
    showText(txtreward, rewardMsg);
}

void VideoReward::ShowFBlikeRewardMsg(const QString& rewardMsg) {
    showText(txtreward_FBLike, rewardMsg);
}

void VideoReward::ClaimedReward() {
    // What the closed popup was offering picks the amount to count up; the other two outcomes show
    // no coins.
    switch (MetaHost::get().closeVideoReward()) {
    case MetaHost::ClosedReward::HomeOffer:
        return CoinCollect::countUp(appState().homeAddValue);
    case MetaHost::ClosedReward::StoreOffer:
        return CoinCollect::countUp(appState().addValue);
    case MetaHost::ClosedReward::NotShown:
    case MetaHost::ClosedReward::OverASetUp:
        return;
    }
}

void VideoReward::likePage() {
    MetaHost::get().likeOnSocialPage();
    if (isNetworkUp())
        Fblike_ClaimedReward();
}

void VideoReward::Fblike_ClaimedReward() {
    MetaHost& menu = MetaHost::get();
    GameControler& app = appState();
    menu.closeLikeReward();
    // The exchange sets the flag and returns its old value, so a repeated like closes the popup
    // and stops before the payment.
    if (std::exchange(app.facebookLikeDone, 1) == 1)
        return;
    prefs().setInt(pref::facebookLikeDone, 1);
    menu.showLikeDone();
    app.UpdateCoin(app.addValue, analytics::Reward_FB_Like);
    CoinCollect::countUp(app.addValue);
}
