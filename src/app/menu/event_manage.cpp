/*
 * Runs the shell of the main menu: its start-up, music, notices and counters. `onWake` brings the
 * app state and the labels up to date, and `onStart` then resets the connection, hides the screens
 * and picks the first-visit or the return path. The menu is made anew each time, so whatever must
 * last between visits is kept in the app state or the preferences. The coin displays go through
 * `showCoins`, which keeps the menu's counter and the friends screen's counter equal.
 */
#include "app/menu/event_manage.hpp"

#include "app/profile/fb_holder.hpp"
#include "app_state/firebase_analytics_integration.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/time/tween.hpp"
#include "meta/ads/mediation/ad_mediation_manager.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "meta/inventory/inventory_config.hpp"
#include "online/lobby/online_entry.hpp"
#include "online/transport/photon_controller.hpp"
#include "online/transport/web_socket_controller.hpp"
#include "rest/web_services.hpp"
#include "texts/account.hpp"
#include "texts/menu.hpp"

namespace {

const char* trueOrFalse(bool value) {
    return value ? "True" : "False";
}

// Fills the dialog before switching it on, so that the text of the last notice does not show
// first.
void showNotice(QQuickItem* dialog, const QString& heading, const QString& message) {
    const Localisation& texts = World::current().texts();
    setItemProperty(dialog, "title", texts.forDisplay(heading));
    setItemProperty(dialog, "message", texts.forDisplay(message));
    setActive(dialog, true);
}

} // namespace

void EventManage::click() {
    if (EventManage* menu = SharedInstance())
        menu->buttonClick();
}

void EventManage::hideLoadingScreen() {
    if (EventManage* menu = SharedInstance())
        menu->showLoadingScreen(false);
}

OnlineEntry& EventManage::onlineEntry() {
    return *OnlineEntry::instance();
}

void EventManage::logTap(const char* entry) {
    FireBaseAnalyticsIntegration::LogFirebaseEvent(analytics::Main_Menu, {{analytics::User_Tap, entry}});
}

void EventManage::onWake() {
    GameControler& state = appState();
    showProgress();
    WebServices::SharedInstance()->checkIfUserBlock();
    WebServices::SharedInstance()->makePlayerOnline(1);
    // Goes by the flag as it stands at this moment; an answer that comes later has to call
    // `showBlockPopUp` itself.
    if (state.isUserBlocked)
        showBlockPopUp(true);
    state.canSendData = true;
    state.isStart = true;
    LogHandller::printNormalText("canSendData = True");
    WebSocketController::SharedInstance()->isGamePause = false;
    // The app state outlasts the menu, so each new menu hands in its own button before `mode` is
    // called.
    state.animMode = animbtnMode;
    state.mode();
    state.isPlayerWin = false;
    showVersion();
    onlineEntry().showFriendsLimits();
}

void EventManage::onStart() {
    GameControler& state = appState();
    state.toggleBackKeyFunction(true);
    WebSocketController::SharedInstance()->togglePause(true);
    WebSocketController::SharedInstance()->resetConnection("Start EventManage");
    // The agreement keeps its state, because `BackClick` chooses by it and would otherwise treat
    // the agreement as the plain menu.
    if (state.gameStates != GameStates::AGREEMENT)
        state.gameStates = GameStates::MAINMENU;
    for (const Colour colour : allColours)
        prefs().setInt(pref::group(colour), 0);

    VXAdmobManager::Instance().DestroyBannerAd();
    hideScreens();
    WebServices::SharedInstance()->updateValues();
    // Replaces the pointers of the previous menu, whose screens went with it.
    state.exitScreen = ExitScreen;
    state.modeScreen = modeScreen;
    startTask(WaitAnimation());
    showLoadingScreen(false);
    updateAudioStates();
    if (state.isMusicOn)
        bgSound->play();

    // The flag is false only until the first menu of a run has read it. The exchange sets it in
    // the same step, so later visits take the return path.
    std::exchange(state.isBackFromInGame, true) ? onBackInMainMenu() : onFirstLoadMainMenu();
    WebServices::SharedInstance()->getOnlinePlayersList();
    updateTotalUsersInGameMode();
    updateHomeOffer();
    // On the first visit of a run the ad networks start after the menu.
    VXPlugins::AdMediation::AdMediationManager::OnAdAvailabilityChange().subscribe(
        this, [this](auto, bool) { updateHomeOffer(); });
    updateLikeButton();
    // The server grants it once, and its answer may have come when the menu had gone.
    if (state.dailyBonus > 0)
        showDailyRewards(true);
    InventoryConfig::instance().ReadDataFromPlugin();
}

void EventManage::hideScreens() {
    // The list may hold null entries, which `setActiveIfPresent` skips.
    for (QQuickItem* screen :
         {WheelScreen, ExitScreen, OfflineScreen, ComputerScreen, modeScreen, onlineEntry().batingScreen,
          onlineEntry().PlayWithFriendsScreen, SettingMsgScreen, RulesScreen, RewardScreen})
        setActiveIfPresent(screen, false);
    onlineEntry().DisabledAllFriendsScreen();
}

// Switches the decorations on one by one, at random, until all of them show. An empty list counts
// as all showing, so nothing is ever picked from it.
Task EventManage::WaitAnimation() {
    for (QQuickItem* decoration : animObject)
        setActive(decoration, false);
    while (!std::ranges::all_of(animObject, isActive)) {
        co_await wait(4s);
        // The pick may fall on a decoration that already shows, and then this round changes
        // nothing. Three decorations thus take at least 12 seconds, and often longer.
        setActive(world().random().pick(animObject), true);
    }
}

void EventManage::onPause(bool paused) {
    eventSound->stop();
    if (!appState().isMusicOn)
        bgSound->stop();
    paused ? bgSound->pause() : bgSound->unpause();
    // What follows is only for the return to the app.
    if (paused)
        return;
    FBholder::SharedInstance()->checkFacebookStatus();
    onlineEntry().restoreRoomCode();
}

void EventManage::onQuit() {
    eventSound->stop();
    bgSound->stop();
}

void EventManage::buttonClick() {
    if (!appState().isSoundOn)
        return;
    // A click that is still sounding is not started again, but the flag below is set all the same.
    // With sound off, neither happens.
    if (!eventSound->isPlaying())
        eventSound->playOneShot("click");
    appState().isDoubleSound = true;
}

void EventManage::showLoadingScreen(bool isShow) {
    PhotonController::debug(QString("showLoadingScreen ") + trueOrFalse(isShow));
    setActive(loadingScreen, isShow);
}

void EventManage::showErrorMessage(const QString& errorHeading, const QString& errorMessage) {
    LogHandller::printNormalText("Error = " + errorMessage);
    showNotice(ErrorMsgScreen, errorHeading, errorMessage);
}

void EventManage::OkButtonInErrorMessage() {
    buttonClick();
    setActive(ErrorMsgScreen, false);
}

void EventManage::showBlockPopUp(bool isBlock) {
    LogHandller::printNormalText("USER ACCOUNT IS BLOCKED ID + " + QString::number(appState().USER_ID) +
                                 " ============================ isBlock = " + trueOrFalse(isBlock));
    showNotice(accountBlockPopUp, localised(isBlock ? textkey::blockedHeading : textkey::deletedHeading),
               localised(isBlock ? textkey::blockedMessage : textkey::deletedMessage));
}

void EventManage::onClickOnAccountBlockPopUp() {
    world().requestQuit();
}

void EventManage::showPreviousData(const QString& userName, int coins) {
    setItemProperty(previousDataAvailableScreen, "userName", userName);
    setItemProperty(previousDataAvailableScreen, "coins", coins);
    setActive(previousDataAvailableScreen, true);
}

void EventManage::onClickOnPreviousDataAvailablePopUp(bool isClickedOnYes) {
    buttonClick();
    // Stored as 1 for yes and 0 for no.
    prefs().setInt(pref::isClickYes, isClickedOnYes);
    WebServices::SharedInstance()->makeDecisionWetherPreviousDataUseOrNot(isClickedOnYes);
    VXAdmobManager::Instance().DestroyBannerAd();
    setActive(previousDataAvailableScreen, false);
}

void EventManage::showCoins(int coins) {
    setText(totalcoinTxt, coins);
    setText(onlineEntry().frdAddCoinsBtn, coins);
}

// Reads `TotalCoins` as it stands, while `UpdateTotalCoinsText` asks `GetTotalCoins`. It also
// fills the counter of available coins, which `showCoins` leaves alone.
void EventManage::showWallet() {
    showCoins(appState().TotalCoins);
    setText(onlineEntry().txtAvailable_Coins, appState().TotalCoins);
}

void EventManage::showProgress() {
    UpdateTotalCoinsText();
    setText(leveltxt, prefs().getInt(pref::levelcount, 1));
}

void EventManage::UpdateTotalCoinsText() {
    showCoins(appState().GetTotalCoins());
}

void EventManage::UpdatingCoins() {
    // With a total of 1500 and a last gain of 200, the count starts at 1300. The subtraction is
    // done in 64 bits, so it cannot overflow.
    const qint64 before = qint64{appState().TotalCoins} - prefs().getInt(pref::gettingCoin);
    // A new gain ends a count that is still running; otherwise two tasks would write to the same
    // counters in turn.
    stopTask("IncreaseCoin");
    startTask("IncreaseCoin", IncreaseCoin(static_cast<double>(before)));
}

Task EventManage::IncreaseCoin(double coins) {
    // The total is read once, when the count starts. Halfway from 1300 to 1500 the counters show
    // 1400, and fractions are cut off.
    const auto countUp = [this, coins, total = appState().GetTotalCoins()](double progress) {
        showCoins(static_cast<int>(std::lerp(coins, total, progress)));
    };
    // Puts up the old total at once, without waiting for the first step of the tween.
    countUp(0);
    co_await tween(1s, countUp);
    co_await wait(100ms);
    // Reads the total again, because it may have changed during the 1.1 seconds in which the count
    // kept its first value.
    showCoins(appState().TotalCoins);
}

void EventManage::updateTotalUsersInGameMode() {
    // Without a network the display is hidden, though its text is still updated.
    setActive(totalUsers, WebServices::IfInternetIsConnected());
    setText(txtcountOnlineUser, appState().totalOnlinePlayerInGame);
}

void EventManage::ClearPref() {
    prefs().clear();
}
