/*
 * Starts the app state, loads its stored values and passes lifecycle moments on through AppEvents.
 * onWake restores the preferences and keeps a single instance; onStart settles the server address,
 * announces the start and starts the room service where there is one; InitializeVX registers push
 * notifications and announces the services. Sharing composes its text from the active scene and
 * the game state.
 */
#include "app_state/game_controler.hpp"

#include "app_state/app_events.hpp"
#include "app_state/app_state_host.hpp"
#include "app_state/firebase_analytics_integration.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/files.hpp"
#include "engine/scene/scenes.hpp"
#include "vxplugins/core/native/vx_push_notification.hpp"
#include "vxplugins/core/vx_plugins_manager.hpp"

namespace {

Json readDataFile(const QString& name) {
    return shippedJson("data/" + name);
}

// A switch that was never stored is written as 1 and so starts on; after that, a value other than
// 1 reads as off.
bool readSwitch(const char* key) {
    if (!prefs().has(key))
        prefs().setInt(key, 1);
    return prefs().getInt(key) == 1;
}

} // namespace

// Throws std::logic_error before the splash has made the instance; code that may run earlier can
// ask SharedInstance, which gives null then.
GameControler& appState() {
    GameControler* state = GameControler::SharedInstance();
    if (!state)
        throw std::logic_error("the app state does not exist yet");
    return *state;
}

void showText(QQuickItem* label, const QString& text) {
    setText(label, World::current().texts().forDisplay(text));
}

void showText(QQuickItem* label, TextKey key) {
    showText(label, localised(key));
}

GameControler::GameControler() = default;
GameControler::~GameControler() = default;

void GameControler::onWake() {
    PlayStoreLink = readDataFile("app.json").at("storePage").get<QString>();
    LogHandller::clearAllText();
    // Has to be read before SetLanguageTextFile below, which picks the table by this flag.
    isEnglishLanguage = prefs().getString(pref::Language, Localisation::english) == Localisation::english;
    LogHandller::printNormalText(QString("canSendData = ") + (canSendData ? "True" : "False"));
    LogHandller::printNormalText("Data folder = " + world().options().dataFolder);
    isStart = true;
    loadStoredState();

    // The instance that World finds stays. Another one stops here, before it would survive scene
    // loads and subscribe, so quitting writes the log once and an error is logged once.
    if (SharedInstance() != this) {
        setEnabled(false);
        return destroy();
    }
    surviveSceneLoads();
    SetLanguageTextFile();
    world().quitted.subscribe(this, &LogHandller::writeAllText);
    world().errorReported.subscribe(this, [](const QString& error) {
        LogHandller::printErrorText("Null Reference Exception = " + error);
    });
}

void GameControler::loadStoredState() {
    constexpr int coinsWhenUnreadable = 50;
    constexpr int defaultVideoReward = 30;

    USER_ID = prefs().getInt(pref::userID, -1);
    // USER_ID is -1 with nothing stored, so -1 and 0 both count as a first opening, while 1 does
    // not.
    isFirstTimeOpen = USER_ID < 1;
    LogHandller::printNormalText("user id in game controll = " + QString::number(USER_ID));
    isSoundOn = readSwitch(pref::sound);
    isMusicOn = readSwitch(pref::music);
    // A missing coin key marks a first run, for which setKeys writes the balance and the price
    // tables. A stored balance, even 0, leaves those tables untouched.
    if (prefs().has(pref::TotalCoin))
        TotalCoins = prefs().getInt(pref::TotalCoin, coinsWhenUnreadable);
    else
        setKeys();
    UpdateOnlineMatchWinCount();
    levels = prefs().getInt(pref::levelcount, 1);
    win_com_MatchesCount = prefs().getInt(pref::WinComputerMatchCount);
    loss_com_MatchesCount = prefs().getInt(pref::LossComputerMatchCount);
    facebookLikeDone = prefs().getInt(pref::facebookLikeDone);
    addValue = prefs().getInt(pref::addsRevenue, defaultVideoReward);
    TotalDiamond = prefs().getInt(pref::TotalDiamond);
}

void GameControler::onStart() {
    // Runs before the event below, whose listeners are promised a settled address.
    ChangeBaseUrl();
    AppEvents::instance().appStateStarted();
    // The sound defaults are written once; firstSound then keeps later starts from writing "true"
    // over a changed setting.
    if (prefs().getInt(pref::firstSound) == 0) {
        prefs().setString(pref::isOtherSound, "true");
        prefs().setString(pref::isBgSound, "true");
        prefs().setInt(pref::firstSound, 1);
    }
    const Json badWords = readDataFile("bad_words.json");
    for (const Json& word : badWords.at("Words"))
        badWordsData.append(word.get<QString>());
    ReferalCode = prefs().getInt(pref::referalCode);
    if (AppStateHost::get().hasRoomService())
        AppStateHost::get().startRoomService();
}

Task GameControler::InitializeVX() {
    co_await wait(100ms);
    VXPlugins::VXPluginsManager::RegisterVXPushNotification();
    VXPlugins::PushNotification::VXPushNotification::onPushNotificationRegistration().subscribe(
        this, [this](const QString& token) {
            if (!token.isNull())
                DeviceToken = token;
        });
    AppEvents::instance().servicesStarted();
    IsVXIntialised = true;
}

void GameControler::onPause(bool paused) {
    AppEvents::instance().paused(paused);
}

void GameControler::onQuit() {
    LogHandller::printNormalText("Enter in On application Quit.......");
    AppEvents::instance().quitting();
}

void GameControler::ChangeBaseUrl() {
    // A refused address empties baseurl; the old one is not kept.
    baseurl = AppStateHost::get().moveServerTo(baseurl).value_or(QString());
}

void GameControler::mode() {
    if (!std::exchange(iscalonce, true))
        setItemProperty(animMode, "modeon", 1);
}

void GameControler::SetLanguageTextFile() {
    world().texts().setLanguage(isEnglishLanguage ? Localisation::english : Localisation::hindi);
}

void GameControler::TextUnicodeInHindi(QQuickItem* txtForHindi) {
    if (txtForHindi)
        showText(txtForHindi, textOf(txtForHindi));
}

QString GameControler::sharedText() const {
    const QString invitation = "I Am Enjoying Brightreel Ludo, Lets Play Together - \n" + PlayStoreLink;
    const QString& sceneName = world().scenes().activeName();
    // The scene is checked first, so these two share the plain invitation even while gameStates is
    // ONLINE_MULTIPLAYER; the room number goes out only from elsewhere.
    if (sceneName == scene::OnLineMultiplayer || sceneName == scene::Traditional)
        return invitation;
    if (gameStates == GameStates::ONLINE_MULTIPLAYER)
        return invitation + "\nStart Game And Go To Private Online Multiplayer And Enter Room Number " +
               prefs().getString(pref::SavedRoomId) + "\nBelieve Me This Is An Awesome Game!";
    if (gameStates == GameStates::MAINMENU)
        return invitation;
    return {};
}

void GameControler::ShareScreenshotWithText() {
    const QString& sceneName = world().scenes().activeName();
    if (sceneName == scene::OnLineMultiplayer || sceneName == scene::Traditional ||
        gameStates == GameStates::ONLINE_MULTIPLAYER)
        FireBaseAnalyticsIntegration::LogEvent(analytics::Share, {.Parameter = "whatsapp"});
    else
        FireBaseAnalyticsIntegration::LogFirebaseEvent(analytics::Main_Menu,
                                                       {{analytics::User_Tap, analytics::Share}});
    // The tap is reported above in either case; with an empty text nothing is shared and the event
    // is not raised.
    if (const QString text = sharedText(); !text.isEmpty())
        AppEvents::instance().shareChosen(text);
}
