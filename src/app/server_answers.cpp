/*
 * Links the events that the server's answers raise to the screens that show them. Each handler
 * looks its screen up when the event arrives and not when it subscribes, because screens come and
 * go while the subscriptions stay. A null lookup means that the screen is not up, and its part is
 * skipped. The events about the account and those about game data are subscribed in two separate
 * groups.
 */
#include "app/server_answers.hpp"

#include "app/menu/event_manage.hpp"
#include "app/profile/dropdown_manager.hpp"
#include "app/profile/fb_holder.hpp"
#include "app/profile/user_all_details_script.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "meta/wheel/fortune_wheel_result.hpp"
#include "meta/wheel/set_timer_for_spin_wheel.hpp"
#include "online/lobby/online_entry.hpp"
#include "online/lobby/online_player_data_manager.hpp"
#include "rest/rest_events.hpp"

namespace {

void subscribeAccount(World& world, RestEvents& events) {
    events.accountResetStarted.subscribe(&world, [] {
        if (EventManage* menu = EventManage::SharedInstance())
            menu->showLoadingScreen(true);
    });
    // `hideLoadingScreen` is static, so this needs no lookup and no null test, unlike showing the
    // screen above.
    events.waitEnded.subscribe(&world, [] { EventManage::hideLoadingScreen(); });
    events.signInAbandoned.subscribe(&world, [] { FBholder::abandonLogin(); });
    events.loginFailed.subscribe(&world, [](const QString& heading, const QString& message) {
        if (EventManage* menu = EventManage::SharedInstance())
            menu->showErrorMessage(heading, message);
    });
    events.previousAccountFound.subscribe(&world, [](const QString& userName, int coins) {
        if (EventManage* menu = EventManage::SharedInstance()) {
            // Asked for inside the null test, so that no banner appears without the pop-up it
            // accompanies.
            VXAdmobManager::Instance().ShowAdMobBanner("Banner_ProgressionPopUp", AdPosition::Bottom);
            menu->showPreviousData(userName, coins);
        }
    });
    events.signUpStarted.subscribe(&world, [] {
        if (FBholder* profile = FBholder::SharedInstance())
            profile->UpdateName();
    });
    // The referral code and the name are shown by different objects, so each has a null test of
    // its own and one is refreshed even if the other is missing.
    events.accountTaken.subscribe(&world, [] {
        if (auto* forms = UserAllDetails_Script::Intance())
            forms->showReferalCode();
        if (FBholder* profile = FBholder::SharedInstance())
            profile->UpdateName();
    });
    events.accountAdopted.subscribe(&world, [](bool isSocial) {
        // The picture is refreshed for a guest only; the country is refreshed for both kinds of
        // account.
        if (FBholder* profile = FBholder::SharedInstance(); profile && !isSocial)
            profile->UpdatePic();
        if (auto* picker = DropdownManager::SharedInstance())
            picker->UpdateCountry();
    });
    events.loggedIn.subscribe(&world, [] {
        if (FBholder* profile = FBholder::SharedInstance())
            profile->OnLoginSuccessfull();
    });
    events.accountBarred.subscribe(&world, [](bool isBlocked) {
        if (EventManage* menu = EventManage::SharedInstance())
            menu->showBlockPopUp(isBlocked);
    });
}

void subscribeData(World& world, RestEvents& events) {
    events.progressSynced.subscribe(&world, [] {
        if (EventManage* menu = EventManage::SharedInstance())
            menu->showProgress();
    });
    // With 3600 seconds and `isFirstTimeOpen` set, the timer starts at 3600 and is shown, and the
    // spin button is disabled. The same answer later in the run, with the flag clear, only calls
    // `StartTimer(3600)`.
    events.spinCoolDownStarted.subscribe(&world, [](int seconds, bool isFirstTimeOpen) {
        if (SetTimerForSpinWheel* timer = SetTimerForSpinWheel::instance()) {
            timer->StartTimer(seconds);
            if (isFirstTimeOpen) {
                timer->isWatchVideo = true;
                setActive(timer->timerObj, true);
            }
        }
        // Tested apart from the timer, as either object may be missing without the other. This
        // handler only disables the button; enabling it again is left to others.
        if (FortuneWheelResult* wheel = FortuneWheelResult::instance(); wheel && isFirstTimeOpen)
            wheel->spinButton->setEnabled(false);
    });
    events.dailyRewardFound.subscribe(&world, [] {
        if (EventManage* menu = EventManage::SharedInstance())
            menu->showDailyRewards(true);
    });
    // The event carries no numbers: the listeners take them from the app state, so the counts must
    // be stored there before it is raised.
    events.onlineCountsChanged.subscribe(&world, [] {
        if (EventManage* menu = EventManage::SharedInstance())
            menu->updateTotalUsersInGameMode();
        if (OnlinePlayerDataManager* search = OnlinePlayerDataManager::instance())
            search->updateNumberOnlinePlayers();
    });
    events.friendsLimitsChanged.subscribe(&world, [] {
        if (OnlineEntry* entry = OnlineEntry::instance())
            entry->showFriendsLimits();
    });
}

} // namespace

void subscribeServerAnswers(World& world, RestEvents& events) {
    subscribeAccount(world, events);
    subscribeData(world, events);
}
