/*
 * Joins the game's lower layers to the menu, chat, ads and account. `connectPorts` registers one
 * adapter object per interface in the `World`, and the adapters forward interface calls, largely
 * to singletons such as `EventManage` and `ChatingHandller`. In the other direction the subscribe
 * functions hang handlers on the notices of the match and the app state, so whoever raises a
 * notice needn't know who reacts. The adapters and handlers look the menu up at the moment of the
 * call and keep no pointer to it, because it may be absent when a call or notice arrives.
 */
#include "app/ports.hpp"

#include "app/back_key_router.hpp"
#include "app/menu/event_manage.hpp"
#include "app/profile/fb_holder.hpp"
#include "app/server_answers.hpp"
#include "app_state/app_events.hpp"
#include "app_state/app_state_host.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "engine/parse.hpp"
#include "engine/world.hpp"
#include "match/turns/match_events.hpp"
#include "match/turns/match_host.hpp"
#include "match/view/end/double_up_button.hpp"
#include "meta/ads/vx_ad_support_manager.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "meta/game_services/achievement_script.hpp"
#include "meta/game_services/google_play_integration.hpp"
#include "meta/meta_host.hpp"
#include "meta/reminders/local_push_notification_manager.hpp"
#include "meta/reminders/rate_us_manager.hpp"
#include "meta/share/vx_social_share.hpp"
#include "online/lobby/chat/chating_handller.hpp"
#include "online/lobby/online_entry.hpp"
#include "online/online_host.hpp"
#include "online/transport/controllers_link.hpp"
#include "online/transport/photon_controller.hpp"
#include "rest/rest_events.hpp"
#include "rest/web_services.hpp"
#include "rest/web_services_constants.hpp"

namespace {

bool mayMoveTo(const QString& address, const QString& present) {
    const auto url = parseWebAddress(address);
    return url && (url->scheme() == "https" || QUrl(present).scheme() != "https");
}

// Holds no state: the ad settings are read afresh on each question, so a changed cap or switch
// counts from the next call on.
class AppMatchHost final : public MatchHost {
public:
    bool offersDoubleUp() const override {
        // A cap of 0 or less withdraws the offer altogether.
        return VXAdSupportManager::state().Result_Screen_Reward_Double_cap_value > 0;
    }
    bool isDoubleUpVideoReady() const override {
        return VXAdSupportManager::IsVideoAdAvailable(DoubleUpButton::resultPlacement) ||
               VXAdSupportManager::IsVideoAdAvailable(VXAdSupportManager::PLACEMENT_DAILY_REWARDS_DOUBLE);
    }
    bool reportsDiceOdds() const override { return VXAdSupportManager::state().ENABLE_TESTING_ALGO == 1; }
    void showBanner(const QString& placement, AdPosition position) override {
        VXAdmobManager::Instance().ShowAdMobBanner(placement, position);
    }
    void hideBanner() override { VXAdmobManager::Instance().DestroyBannerAd(); }
    void playDoubleUpVideo() override {
        VXAdSupportManager::ShowVideoRewardAd(DoubleUpButton::resultPlacement);
    }

    void openChat() override { ChatingHandller::instane()->showPanel(); }
    bool closeGiftPanel() override {
        ChatingHandller& chat = *ChatingHandller::instane();
        // The result says whether there was a panel to close: false leaves the chat untouched,
        // true means that this call has closed it.
        if (!chat.isShowingGiftPanel)
            return false;
        chat.showGiftPanel(false);
        return true;
    }
};

class AppHost final : public AppStateHost {
public:
    // Keeps only a reference, so the link must outlive this host. `connectPorts` gives the link to
    // the `World` before it makes the host.
    explicit AppHost(MatchLink& link) : link_(link) {}

    // The pointer itself is the test: there is no separate flag that could disagree with the null
    // checks below.
    bool isMenuUp() const override { return EventManage::SharedInstance() != nullptr; }
    bool isSearchingForPlayers() const override {
        const OnlineEntry* entry = OnlineEntry::instance();
        // Without an `OnlineEntry` the answer is false, not an error.
        return entry && isShowing(entry->onlinePlayerSearchingScreen);
    }

    void playMenuClick() override {
        if (EventManage* menu = EventManage::SharedInstance())
            menu->buttonClick();
    }
    void closeMenuScreens() override {
        // The online entry is reached through the menu, so its screens are touched only once the
        // menu is known to exist.
        if (EventManage* menu = EventManage::SharedInstance()) {
            menu->disableAllComputerScreens();
            EventManage::onlineEntry().hideFriendsScreens();
            EventManage::onlineEntry().showComfirmationMessage(false);
        }
    }

    // Returns the address that was adopted, or nothing when the present one stays. A refused
    // address is logged; an empty one that is turned down is passed over in silence.
    std::optional<QString> moveServerTo(const QString& address) override {
        WebServicesConstants& endpoints = WebServicesConstants::instance();
        std::optional<QString> followed;
        if (mayMoveTo(address, endpoints.baseURL)) {
            followed = QUrl(address).toString(); // With its scheme in lower case.
            endpoints.baseURL = *followed;
            // The match server speaks plain "ws", also beside an https base.
            endpoints.socketBaseUrl =
                QString(*followed).replace(followed->contains("https") ? "https" : "http", "ws");
        } else if (!address.isEmpty()) {
            LogHandller::printErrorText("Refused the base address " + address);
        }
        // Runs after a refusal too, and only once both addresses are set, so it works from the
        // base that stands in the end.
        endpoints.setApi();
        return followed;
    }

    bool hasRoomService() const override { return PhotonController::IsEnabled(); }
    void startRoomService() override { PhotonController::Init(); }
    void dropMatchLink(const QString& reason) override { link_.endConnection(reason); }

private:
    MatchLink& link_;
};

// Has two kinds of call. Those that test the menu pointer do nothing without a menu; those that
// dereference it at once, such as `showStoredCoins` and `closeDailyBonus`, may be called only
// while `isMenuUp()` holds.
class AppMetaHost final : public MetaHost {
public:
    bool isMenuUp() const override { return EventManage::SharedInstance() != nullptr; }
    void playClick() override { EventManage::click(); }
    void hideLoadingScreen() override { EventManage::hideLoadingScreen(); }
    void setMenuMusicPlaying(bool isPlaying) override {
        AudioSource& music = *EventManage::SharedInstance()->bgSound;
        isPlaying ? music.play() : music.stop();
    }
    void countCoinsUp() override {
        if (EventManage* menu = EventManage::SharedInstance())
            menu->UpdatingCoins();
    }
    void showStoredCoins() override { EventManage::SharedInstance()->UpdateTotalCoinsText(); }
    void closeDailyBonus() override { EventManage::SharedInstance()->closeRewardPanel(); }
    void showSignOutButton() override {
        if (EventManage* menu = EventManage::SharedInstance())
            menu->showSignOutButton();
    }

    // The home offer has a button of its own, so just that one is hidden; other offers go through
    // `disableAdsButtons`.
    void withdrawFreeCoinsOffer(bool isHomeOffer) override {
        EventManage* menu = EventManage::SharedInstance();
        if (menu && isHomeOffer)
            setActive(menu->HomeFreeCoinsButton, false);
        else if (menu)
            menu->disableAdsButtons();
    }
    void showVideoReward() override {
        if (EventManage* menu = EventManage::SharedInstance())
            menu->ShowVideoReward(true);
    }
    // Closes the reward panel and works out from the menu's state which offer it belonged to. The
    // order of the tests decides: first the home flag, then a set-up screen beneath the panel, and
    // what is left counts as the store.
    ClosedReward closeVideoReward() override {
        EventManage& menu = *EventManage::SharedInstance();
        // Leaves before anything is changed, so a call without a panel does not use up
        // `isFixedRateVideo`.
        if (!isShowing(menu.RewardScreen))
            return ClosedReward::NotShown;
        menu.ShowVideoReward(false);
        menu.buttonClick();
        // Reads and clears the flag in one step, so it counts for one reward. If it is true now,
        // the answer is `HomeOffer`; the next reward is judged by the screens beneath it unless
        // the flag has been set again.
        if (std::exchange(menu.isFixedRateVideo, false))
            return ClosedReward::HomeOffer;
        if (isShowing(EventManage::onlineEntry().PlayWithFriendsScreen) || isShowing(menu.ComputerScreen))
            return ClosedReward::OverASetUp;
        menu.hidePurchaseDeviceBack();
        return ClosedReward::StoreOffer;
    }

    void likeOnSocialPage() override { FBholder::SharedInstance()->LikeOnFacebook(); }
    void closeLikeReward() override { EventManage::SharedInstance()->ShowFBlikeReward(false); }
    void showLikeDone() override { EventManage::SharedInstance()->updateLikeButton(); }

    void uploadProfile() override { WebServices::SharedInstance()->updateUserProfile(); }
};

// Online play uses the menu's own set-up screen. Player count and colour live in `EventManage` and
// are read and written there, so no second copy can fall out of step.
class AppOnlineHost final : public OnlineHost {
public:
    void playClick() override { menu().buttonClick(); }
    void logTap(const char* entry) override { EventManage::logTap(entry); }
    void showLoading() override { menu().showLoadingScreen(true); }
    void hideLoading() override { EventManage::hideLoadingScreen(); }
    void showError(const QString& heading, const QString& message) override {
        menu().showErrorMessage(heading, message);
    }
    void goBack() override { menu().BackClick(); }
    void leaveOnline(const QString& reason) override { menu().endOnlineFlow(reason); }
    void shareInvite() override { menu().ShareScreenshotWithText(); }

    void showSetUp() override { menu().showComputerScreen(); }
    void hideSetUp() override { setActive(menu().ComputerScreen, false); }
    void endSetUp() override { menu().disableAllComputerScreens(); }
    Task goOnFromSetUp() override { return menu().WaitForPlay(); }
    void chooseNormalBoard() override { menu().SetMode(1); }
    // Also clears the chosen colour, so `chosenColour()` is empty until one is picked again. The
    // player count is kept.
    void handOverSetUp() override {
        EventManage& setUp = menu();
        setActive(setUp.ComputerScreen, false);
        setActive(setUp.OfflineScreen, false);
        setUp.selectedColorComputer = std::nullopt;
    }

    int playerCount() const override { return menu().playerCount; }
    void setPlayerCount(int players) override { menu().playerCount = players; }
    void choosePlayerCount(int players) override {
        EventManage& setUp = menu();
        // `NextOfflineClick` is given a step, not a total: going from 2 players to 4 passes 2, and
        // going from 4 back to 2 passes -2.
        setUp.NextOfflineClick(players - setUp.playerCount);
    }
    // Sets the counter outright and selects it, where `choosePlayerCount` moves on from the
    // present count.
    void presetPlayerCount(int players) override {
        EventManage& setUp = menu();
        setUp.counter = players;
        setUp.SelectPlayer(setUp.counter);
    }
    std::optional<Colour> chosenColour() const override { return menu().selectedColorComputer; }
    std::optional<Colour> markedColour() const override {
        return parseColour(menu().markedColour().toStdString());
    }
    void chooseColour(Colour colour) override { menu().SelectedColorInComputer(nameOf(colour)); }
    void watchSetUp(QObject* watcher, std::function<void()> changed) override {
        // `watcher` is the context of the connection, so Qt drops it when either the watcher or
        // the menu is destroyed, and `changed` does not run for a watcher that is gone.
        QObject::connect(&menu(), &EventManage::setUpChanged, watcher, std::move(changed));
    }

private:
    // Dereferences without a test, so the calls that go through it are valid only while the menu
    // scene is up.
    static EventManage& menu() { return *EventManage::SharedInstance(); }
};

/// The chat panel, which the board's moments drive.
void subscribeChat(World& world, MatchEvents& events) {
    events.chatLineReceived.subscribe(&world, [](const ChatLine& line, const PlayerDetails& sender) {
        ChatingHandller::instane()->receiveMessage(line, sender);
    });
    events.roomChanged.subscribe(&world, [] { ChatingHandller::instane()->UpdateChatRoom(); });
}

/// The menu under the app state's popup, and its wallet and level. Each does nothing while the menu is not
/// up.
void subscribeMenu(World& world, AppEvents& events) {
    events.messageShown.subscribe(&world, [] {
        // Takes down only a loading screen that is up; at other times a message leaves the menu as
        // it is.
        if (EventManage* menu = EventManage::SharedInstance(); menu && isShowing(menu->loadingScreen))
            menu->showLoadingScreen(false);
    });
    events.walletChanged.subscribe(&world, [] {
        if (EventManage* menu = EventManage::SharedInstance())
            menu->showWallet();
    });
    events.levelCounted.subscribe(&world, [](int level) {
        if (EventManage* menu = EventManage::SharedInstance())
            setText(menu->leveltxt, level);
    });
}

/// The account, the server, sharing and the back key.
void subscribeAccount(World& world, MatchEvents& events, AppEvents& appEvents) {
    appEvents.appStateStarted.subscribe(&world, [] { WebServices::SharedInstance()->getGameConstant(); });
    events.onlineBoardWoke.subscribe(&world, [] { WebServices::SharedInstance()->makePlayerOnline(1); });
    // Takes one step per notice. A profile whose network is not initialised tries to start it; an
    // initialised one without a picture loads it from the stored address; one that has its picture
    // is left alone.
    appEvents.socialAccountRead.subscribe(&world, [] {
        FBholder* profile = FBholder::SharedInstance();
        if (profile && !profile->IsInitialized())
            profile->InitializeFB();
        else if (profile && !profile->IsFBPictureLoaded)
            profile->FBLoadPicUrl();
    });
    appEvents.shareChosen.subscribe(
        &world, [](const QString& text) { VXSocialShare::ShareTextToAll(text, "Brightreel Ludo"); });
    appEvents.backKeyPressed.subscribe(&world, [] { backkey::onBackKey(appState()); });
    appEvents.backButtonPressed.subscribe(&world, [] { backkey::onBackButton(appState()); });
}

/// The notifications that ask the player back, from the moment the plugin framework is up.
class ReturnReminders final : public QObject {
public:
    // Until this has run `reminders_` is null, and `pause` and `quit` do nothing.
    void start() { reminders_ = std::make_unique<LocalPushNotificationManager>(); }
    // Going to the background sets the notifications and coming back cancels them. After
    // pause(true), pause(false) and `quit()` they are therefore set, ready for the time after the
    // game has closed.
    void pause(bool paused) {
        if (reminders_ && paused)
            reminders_->SetReturnNotifications();
        else if (reminders_)
            reminders_->CancelReturnNotifications();
    }
    void quit() {
        if (reminders_)
            reminders_->SetReturnNotifications();
    }

private:
    std::unique_ptr<LocalPushNotificationManager> reminders_;
};

void subscribeFeatures(World& world, MatchEvents& events, AppEvents& appEvents) {
    // Places count from 0. Place 0 earns the achievement and submits the score; place 1 with
    // `hasLeftAhead` submits the score only; place 1 without it does neither. Missing game
    // services skip the score but not the achievement.
    events.wonAgainstComputer.subscribe(&world, [](int place, bool hasLeftAhead, int bestPrize) {
        if (place == 0)
            AchievementScript::UnlockAchievement(AchievementScript::firstComputerWin, 100);
        if (auto* services = GooglePlayIntegration::SharedInstance();
            services && (place == 0 || hasLeftAhead))
            services->submitScoreComputer(bestPrize);
    });
    events.computerMatchCounted.subscribe(&world, &AchievementScript::totalWinVsComputer);
    events.wonOnline.subscribe(&world, [](int bestPrize) {
        if (auto* services = GooglePlayIntegration::SharedInstance())
            services->submitScoreMultiplayer(bestPrize);
        AchievementScript::UnlockAchievement(AchievementScript::firstOnlineWin, 100);
        AchievementScript::totalWinVsMultiplayer();
    });
    events.resultShown.subscribe(&world, [] {
        // The first pair of brackets fetches the handler and the second calls it, which happens
        // only after the availability test.
        if (RateUsManager::instance().IsRateUsAvailable())
            RateUsManager::OnRateUsAvailable()();
    });
    events.resultLeft.subscribe(
        &world, [] { VXAdSupportManager::ShowInterstitialAd(VXAdSupportManager::PLACEMENT_RESULT_SCREEN); });
    appEvents.pointsChanged.subscribe(
        &world, [](bool isSpinReward) { WebServices::SharedInstance()->updateGamePoints(isSpinReward); });

    // The `World` takes the shared pointer while the handlers hold a plain reference, so the
    // object has to stay there for as long as they can be called. The subscriptions name the
    // object itself, not the world, as their receiver.
    auto& reminders = world.provide<ReturnReminders>(std::make_shared<ReturnReminders>());
    appEvents.servicesStarted.subscribe(&reminders, [&reminders] {
        reminders.start();
        RateUsManager::instance().IncreaseSessionCount(1);
    });
    appEvents.paused.subscribe(&reminders, [&reminders](bool paused) { reminders.pause(paused); });
    appEvents.quitting.subscribe(&reminders, [&reminders] { reminders.quit(); });
}

} // namespace

// The link comes first because `AppHost` is built on it, and the hosts are in place before any
// handler is subscribed. A second call on the same `World` would subscribe the handlers again, so
// that leaving one result would ask for two interstitials.
void connectPorts(World& world) {
    // Each board's GameManager takes the match's two as it is made.
    MatchLink& link = world.provide<MatchLink>(makeControllersLink());
    world.provide<MatchHost>(std::make_shared<AppMatchHost>());
    world.provide<AppStateHost>(std::make_shared<AppHost>(link));
    world.provide<MetaHost>(std::make_shared<AppMetaHost>());
    world.provide<OnlineHost>(std::make_shared<AppOnlineHost>());
    MatchEvents& events = world.local<MatchEvents>();
    AppEvents& appEvents = world.local<AppEvents>();
    subscribeFeatures(world, events, appEvents);
    subscribeChat(world, events);
    subscribeMenu(world, appEvents);
    subscribeAccount(world, events, appEvents);
    subscribeServerAnswers(world, world.local<RestEvents>());
}
