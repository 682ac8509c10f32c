#include "meta/bonus/video_reward.hpp"

#include "app/menu/event_manage.hpp"
#include "app/profile/fb_holder.hpp"
#include "app/rest/web_services.hpp"
#include "app_state/analytics_names.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "meta/decorations/coin_collect.hpp"
#include "online/lobby/online_entry.hpp"

void VideoReward::ShowRewardMsg(const QString& rewardMsg) {
    showText(txtreward, rewardMsg);
}

void VideoReward::ShowFBlikeRewardMsg(const QString& rewardMsg) {
    showText(txtreward_FBLike, rewardMsg);
}

void VideoReward::ClaimedReward() {
    EventManage& menu = *EventManage::SharedInstance();
    if (!isShowing(menu.RewardScreen))
        return;
    menu.ShowVideoReward(false);
    menu.buttonClick();
    if (std::exchange(menu.isFixedRateVideo, false))
        return CoinCollect::countUp(appState().homeAddValue);
    if (isShowing(EventManage::onlineEntry().PlayWithFriendsScreen) || isShowing(menu.ComputerScreen))
        return;
    menu.hidePurchaseDeviceBack();
    CoinCollect::countUp(appState().addValue);
}

void VideoReward::likePage() {
    FBholder::SharedInstance()->LikeOnFacebook();
    if (WebServices::IfInternetIsConnected())
        Fblike_ClaimedReward();
}

void VideoReward::Fblike_ClaimedReward() {
    EventManage& menu = *EventManage::SharedInstance();
    GameControler& app = appState();
    menu.ShowFBlikeReward(false);
    if (std::exchange(app.facebookLikeDone, 1) == 1)
        return;
    prefs().setInt(pref::facebookLikeDone, 1);
    menu.updateLikeButton();
    app.UpdateCoin(app.addValue, analytics::Reward_FB_Like);
    CoinCollect::countUp(app.addValue);
}
