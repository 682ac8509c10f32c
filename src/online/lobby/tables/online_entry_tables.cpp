/*
 * Leads the player from the menu to the search for opponents. OnlinePlayer opens the set-up, the
 * entry task connects to the rooms and moves the set-up on, and handleBatings takes the stakes of
 * the chosen table and shows the search. The choices travel in the shared game state, which
 * enterOnlineMode resets and takeStakes completes. Connecting runs as one named task, so a new
 * attempt replaces the old one.
 */
#include "app_state/analytics_names.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "online/lobby/lobby_popups.hpp"
#include "online/lobby/online_entry.hpp"
#include "online/lobby/online_player_data_manager.hpp"
#include "online/lobby/tables/bet_table.hpp"
#include "online/online_host.hpp"
#include "online/transport/photon_controller.hpp"
#include "online/transport/web_socket_controller.hpp"
#include "rest/web_services.hpp"

#include <stdexcept>

namespace {

void takeStakes(const BetTable& table) {
    constexpr int firstTableType = 4;
    GameControler& state = appState();
    const int players = state.totalPlayersCount;
    state.currentBatingPrice = table.fee;
    state.currentWiningPrice = table.prizes[0];
    // Among friends the table gives just the fee and the first prize. The others were stored by
    // player count, counted from two: two players read number 0, four read number 2.
    if (state.isPlayfriends) {
        state.secondWinPrice = prefs().getInt(pref::numbered(pref::friendsSecondPlace, players - 2));
        state.thirdWinPrice = prefs().getInt(pref::numbered(pref::friendsThirdPlace, players - 2));
        return;
    }
    // A table whose id ends in 1 has code 10 for two players, which makes the game type "14"; for
    // four players the code is 1 and the type "5".
    state.currentRoomCode = table.roomCode(players);
    state.gameType = QString::number(state.currentRoomCode + firstTableType);
    // With two players the winner alone is paid, whatever the table lists.
    state.secondWinPrice = players == 2 ? 0 : table.prizes[1];
    state.thirdWinPrice = players == 2 ? 0 : table.prizes[2];
}

} // namespace

OnlineHost& OnlineEntry::menu() {
    return OnlineHost::get();
}

void OnlineEntry::onWake() {
    menu().watchSetUp(this, [this] { emit setUpChanged(); });
}

// What the pages ask of the menu

void OnlineEntry::goBack() {
    menu().goBack();
}

void OnlineEntry::shareInvite() {
    menu().shareInvite();
}

void OnlineEntry::choosePlayerCount(int players) {
    menu().choosePlayerCount(players);
}

void OnlineEntry::chooseColour(const QString& colour) {
    const std::optional<Colour> chosen = parseColour(colour.toStdString());
    if (!chosen)
        throw std::logic_error("there is no colour " + colour.toStdString());
    menu().chooseColour(*chosen);
}

int OnlineEntry::playerCount() const {
    return menu().playerCount();
}

QString OnlineEntry::markedColour() const {
    const std::optional<Colour> marked = menu().markedColour();
    return marked ? nameOf(*marked) : "";
}

// The way to a random match

void OnlineEntry::OnlinePlayer() {
    menu().logTap(analytics::Online_Multiplayer);
    // Leaves before the mode or the set-up is touched, so a failed start keeps the menu as it was.
    if (!InitializeOnlineMultiplayer())
        return;
    enterOnlineMode(GameMode::ONLINE_MULTIPLAYER);
    menu().showSetUp();
    menu().playClick();
    VXAdmobManager::Instance().ShowAdMobBanner("Online_ChooseColor", AdPosition::Bottom);
}

bool OnlineEntry::InitializeOnlineMultiplayer() {
    UpdateAllCoinText();
    WebServices::SharedInstance()->checkIfUserBlock();
    if (!WebServices::IfInternetIsConnected()) {
        showNoServerPopup();
        return false;
    }
    // The registration is not awaited, so the id may still be missing when this returns true.
    // connectToRooms reads it again later.
    if (appState().USER_ID <= 0)
        WebServices::SharedInstance()->CallRegister(false);
    PhotonController::Init();
    return true;
}

void OnlineEntry::enterOnlineMode(GameMode mode) {
    GameControler& state = appState();
    state.gameMode = mode;
    state.isPlayfriends = mode == GameMode::PLAY_WITH_FRIEND;
    // For a random match "3" lasts until takeStakes puts the table's own type in its place; a
    // friends match keeps "4".
    state.gameType = state.isPlayfriends ? "4" : "3";
    state.gameStates = GameStates::ONLINE_MULTIPLAYER;
    pref::setMatchKind(MatchKind::Online);
    isJoiningRoom = false;
    OnlinePlayerDataManager::instance()->Reset();
}

void OnlineEntry::startOnlineEntry(Task steps) {
    // At most one entry runs at a time, so two attempts cannot both connect or move the set-up on.
    cancelOnlineEntry();
    startTask(onlineEntryTask, std::move(steps));
}

void OnlineEntry::startRandomMatchEntry() {
    startOnlineEntry(WaitForPhotonServer());
}

void OnlineEntry::cancelOnlineEntry() {
    stopTask(onlineEntryTask);
}

Task OnlineEntry::WaitForPhotonServer() {
    const bool isConnected = co_await connectToRooms(QString());
    // The loading screen goes in either case, as connectToRooms has already shown a popup when it
    // failed.
    menu().hideLoading();
    if (isConnected)
        co_await menu().goOnFromSetUp();
}

TaskOf<bool> OnlineEntry::connectToRooms(QString region) {
    constexpr Seconds longestWaitForName = 5s;
    constexpr int livesAtStart = 3;
    menu().showLoading();
    PhotonController::Init();
    // The old room has to be left completely before a new connection is asked for.
    co_await leaveCurrentRoom();

    // The account check's answer brings the name.
    PhotonPlayerDetails& details = appState().photonPlayerDetails;
    if (details.userName.isEmpty())
        WebServices::SharedInstance()->checkIfUserBlock();
    // A name that is already there costs no wait. Otherwise it is looked for once a second, and as
    // the limit is tested between waits, giving up can take about a second longer than five.
    for (const Seconds start = world().realTime(); details.userName.isEmpty();) {
        if (world().realTime() - start > longestWaitForName) {
            showNoServerPopup();
            co_return false;
        }
        co_await wait(1s);
    }

    // Set after the wait, so that an id which arrived in the meantime is used. The details are a
    // reference into the game state, so these values stay there.
    details.id = appState().USER_ID;
    details.life = livesAtStart;
    PhotonController::Instance()->ConnectToMaster(details, region);
    // Connecting goes on after the call returns, so the outcome can be read only when this loop
    // ends.
    while (PhotonController::IsConnecting())
        co_await wait(1s);
    // With a network present the fault is put down to the connection, without one to the missing
    // internet.
    if (!PhotonController::IsUserConnected())
        PhotonController::IsNetworkAvailable() ? showConnectionErrorPopup() : showNoInternetPopup();
    co_return PhotonController::IsUserConnected();
}

Task OnlineEntry::leaveCurrentRoom() {
    if (!PhotonController::IsUserConnectedToRoom())
        co_return;
    menu().showLoading();
    PhotonController::Disconnect(true, false);
    // The disconnection may take a while, and callers rely on the room being left when this ends.
    while (PhotonController::IsUserConnectedToRoom())
        co_await wait(1s);
}

void OnlineEntry::goForBating() {
    menu().playClick();
    menu().hideSetUp();
    setActive(batingScreen, true);
}

void OnlineEntry::handleBatings(const BetTable& room) {
    menu().playClick();
    WebSocketController::SharedInstance()->isCallingSecondTime = false;
    menu().hideLoading();
    // The connection matters only while a live controller exists; without one the choice goes on.
    if (PhotonController::Live() && !PhotonController::IsConnectedToMaster())
        return showNoServerPopup();

    takeStakes(room);
    // A balance equal to the fee is enough: 500 coins pay a fee of 500, and the labels then show
    // 0.
    if (appState().TotalCoins < room.fee)
        return showNotEnoughCoinPanel(true);
    // Changes the labels alone. TotalCoins itself is not reduced here.
    updateCoinTextOnBattingScreen(room.fee);
    if (appState().isPlayfriends) {
        hideFriendsScreens();
    } else {
        VXAdmobManager::Instance().ShowAdMobBanner("Online_SearchPlayer", AdPosition::Bottom);
        menu().endSetUp();
    }
    showPlayerSearchingScreen();
}

void OnlineEntry::showPlayerSearchingScreen() {
    appState().gameStates = GameStates::ONLINE_MULTIPLAYER;
    OnlinePlayerDataManager::instance()->startSearchingPlayers();
}

void OnlineEntry::UpdateAllCoinText() {
    updateCoinTextOnBattingScreen(0);
}

void OnlineEntry::updateCoinTextOnBattingScreen(int coin) {
    for (QQuickItem* label : {txtAvailable_Coins, frdAddCoinsBtn})
        setText(label, appState().TotalCoins - coin);
}

void OnlineEntry::showNotEnoughCoinPanel(bool isShow) {
    // Hiding the panel answers a tap of its own, whereas handleBatings has already played the
    // click before it shows the panel.
    if (!isShow)
        menu().playClick();
    setActive(notEnoughCoinPanel, isShow);
    hideFriendsScreens();
}

void OnlineEntry::gotoMainMenu() {
    // Passing false also plays the click, so none is played here.
    showNotEnoughCoinPanel(false);
    menu().endSetUp();
    PhotonController::Disconnect(true, false);
    appState().gameStates = GameStates::MAINMENU;
    appState().gameMode = GameMode::NONE;
}
