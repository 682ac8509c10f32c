/*
 * Opens the search screen, joins a room and closes the search when no match comes of it.
 * startSearchingPlayers goes through a join task to startTimer, while connectWithFriends, whose
 * player is already in a room, starts the timer directly. A lost connection and a spent countdown
 * meet in timeOver, which stops the tasks, shows the reason and goes back a second later. Once the
 * panel is hidden, Reset clears what the next search must not inherit.
 */
#include "online/lobby/online_player_data_manager.hpp"

#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "online/lobby/lobby_popups.hpp"
#include "online/lobby/online_entry.hpp"
#include "online/lobby/roster/roster.hpp"
#include "online/online_host.hpp"
#include "online/transport/photon_controller.hpp"
#include "online/transport/web_socket_controller.hpp"
#include "rest/web_services.hpp"
#include "texts/lobby.hpp"
#include "texts/transport.hpp"

namespace {

void showInSlot(QQuickItem* slot, const QString& name, const QString& picture, bool isTaken) {
    showText(slot, name);
    setSprite(slot, picture);
    setItemProperty(slot, "isTaken", isTaken);
}

} // namespace

bool OnlinePlayerDataManager::isFriendsRoom() {
    return appState().gameMode == GameMode::PLAY_WITH_FRIEND;
}

void OnlinePlayerDataManager::onEnable() {
    if (PhotonController::IsEnabled())
        PhotonController::notices().OnPhotonDisconnected.subscribe(this, [this](bool) { connectionLost(); });
}

void OnlinePlayerDataManager::onDisable() {
    PhotonController::notices().OnPhotonDisconnected.unsubscribe(this);
    // Reset stops all tasks, so it is passed over while the board loads or the panel still shows.
    if (!isLoadingBoard_ && !isPanelShowing())
        Reset();
}

void OnlinePlayerDataManager::Reset() {
    stopAllTasks();
    isAllPlayersFound = false;
    // A master's time left from an earlier room would shorten the next countdown.
    cachedCurrentTime = 0;
    appState().isFirstUser = false;
    appState().toggleBackKeyFunction(true);
    WebSocketController::SharedInstance()->isCallingSecondTime = false;
}

// Opening

void OnlinePlayerDataManager::startSearchingPlayers() {
    activateSearchingScreen(prefs().getString(pref::SavedRoomId));
    // The back key comes back with startTimer, with a failed prepareToJoin or with Reset.
    appState().toggleBackKeyFunction(false);
    if (PhotonController::Available())
        startTask(joinTask, PhotonJoinRoom());
    if (!PhotonController::CanPerformAction())
        startTask(joinTask, connectToSocket());
}

void OnlinePlayerDataManager::connectWithFriends() {
    // A second call while the screen is open must not start the countdown anew.
    if (isPanelShowing())
        return;
    const bool isLive = PhotonController::Live() != nullptr;
    activateSearchingScreen(isLive ? PhotonController::CurrentRoomName() : appState().FRIENDS_MATCH_ID);
    startTimer();
    // Comes after the screen is opened, because timeOver ignores a call while the panel is hidden.
    // It also stops the countdown that was just started.
    if (isLive && !PhotonController::IsUserConnectedToRoom())
        connectionLost();
}

void OnlinePlayerDataManager::activateSearchingScreen(const QString& roomCode) {
    const OnlineEntry* entry = OnlineEntry::instance();
    setItemProperty(onlineMultiplyerPanel, "isFriendsRoom", isFriendsRoom());
    setItemProperty(onlineMultiplyerPanel, "roomCode", roomCode);
    setItemProperty(onlineMultiplyerPanel, "isStarting", false);
    setActive(entry->backButtonInSearchingScreen, true);
    for (QQuickItem* item : {entry->frdStartBtn, lblTimeOut, timerObj})
        setActive(item, false);
    setActive(onlineMultiplyerPanel, true);

    showStatus(textkey::Initializing);
    showStakes(appState().currentBatingPrice, appState().currentWiningPrice);
    showText(frdWillStartGame, textkey::txtwaitingplayer);
    // A random match begins with empty seats, whatever an earlier room has left in the roster.
    ShowOppoentRecords(isFriendsRoom() ? Roster::instance()->onlinePlayersRecords
                                       : std::vector<PlayerDetailsPtr>());
}

TaskOf<bool> OnlinePlayerDataManager::prepareToJoin() {
    OnlineHost::get().hideLoading();
    showPlayersOnline(": ", appState().totalOnlinePlayerInGame);
    co_await wait(200ms);
    if (WebServices::IfInternetIsConnected()) {
        showStatus(textkey::connectingOnSearching);
        co_return true;
    }
    setActive(txtconnection, false);
    // startTimer will not run after this, so the back key is given back here.
    appState().toggleBackKeyFunction(true);
    showNoInternetPopup();
    co_return false;
}

Task OnlinePlayerDataManager::PhotonJoinRoom() {
    co_await OnlineEntry::instance()->leaveCurrentRoom();
    const bool isReachable = co_await prepareToJoin();
    if (!isReachable)
        co_return;
    if (PhotonController::CanPerformAction())
        WebSocketController::SharedInstance()->init();
    const int seats = appState().totalPlayersCount;
    // Summed in 64 bits and then cut to the low eight by the cast below: two seats at 100 give
    // 107, and four seats at 500 give 509, which goes out as 253.
    const qint64 gameType = qint64{seats} + appState().currentBatingPrice + 5;
    PhotonController::Instance()->JoinRandomRoom(static_cast<quint8>(seats), static_cast<quint8>(gameType));
    co_await wait(200ms);
    // The countdown does not wait for the join to finish, so a slow join uses up search time.
    startTimer();

    while (PhotonController::IsJoiningRoom())
        co_await wait(1s);
    // The join has ended without a room. The popup leaves the player on the search screen, where
    // the countdown goes on.
    if (!PhotonController::IsUserConnectedToRoom())
        showLobbyPopup(withLastError(textkey::enterroomnotfound), textkey::txtroomnotheading,
                       AfterPopup::Stay);
}

Task OnlinePlayerDataManager::connectToSocket() {
    const bool isReachable = co_await prepareToJoin();
    if (!isReachable)
        co_return;
    WebSocketController::SharedInstance()->init();
    co_await wait(200ms);
    startTimer();
}

// What the screen shows

void OnlinePlayerDataManager::ShowOppoentRecords(const std::vector<PlayerDetailsPtr>& list) {
    const GameControler& state = appState();
    setItemProperty(onlineMultiplyerPanel, "seatCount", state.totalPlayersCount);
    auto slot = seatSlots.begin();
    // The player takes the first seat whatever the list holds, so there must be at least one slot.
    showInSlot(*slot++, prefs().getString(pref::fbname), state.userProfielPic, true);
    // Skips the player's own record, already seated, and drops those beyond the last slot. With
    // four slots, a roster of the player and one friend fills two and leaves two vacant.
    for (const PlayerDetailsPtr& player : list)
        if (player->id != state.USER_ID && slot != seatSlots.end())
            showInSlot(*slot++, player->userName, player->profilePicture, true);
    const QString vacancy = localised(isFriendsRoom() ? textkey::NameWaiting : textkey::NameSearching);
    while (slot != seatSlots.end())
        showInSlot(*slot++, vacancy, {}, false);
}

void OnlinePlayerDataManager::showStatus(TextKey status) {
    showText(txtconnection, localised(status) + "...");
    setActive(txtconnection, true);
}

void OnlinePlayerDataManager::showStakes(int entryFee, int firstPrize) {
    setText(frdEntryAmount, entryFee);
    setText(frdWinningPrize, firstPrize);
}

void OnlinePlayerDataManager::updateNumberOnlinePlayers() {
    showPlayersOnline(" : ", appState().normalOnlinePlayers);
}

void OnlinePlayerDataManager::showPlayersOnline(const char* separator, int serverCount) {
    const qint64 count =
        PhotonController::Available() ? PhotonController::TotalPlayersConnected() : serverCount;
    const QString label = localised(textkey::playeronline) + separator + QString::number(count);
    showText(txtplayer, isFriendsRoom() ? QString() : label);
}

// The end of a search that found no match

void OnlinePlayerDataManager::connectionLost() {
    timeOver(textkey::connectionlostOnSearching);
}

void OnlinePlayerDataManager::timeOver(TextKey reason) {
    cachedCurrentTime = 0;
    // Ignored after the hand-over, with the screen closed, or while an earlier reason is still
    // shown, which keeps goBack from being called twice.
    if (isAllPlayersFound || !isPanelShowing() || isTaskRunning(timeOutTask))
        return;
    // Must come before timeOutTask starts, or it would stop that one too.
    stopAllTasks();
    showText(lblTimeOut, localised(reason) + '!');
    setActive(lblTimeOut, true);
    startTask(timeOutTask, timeisOver());
}

Task OnlinePlayerDataManager::timeisOver() {
    co_await wait(1s);
    OnlineHost::get().goBack();
}

void OnlinePlayerDataManager::closeSocket() {
    // With the panel already hidden, the socket is left as it is.
    if (!isPanelShowing())
        return;
    WebSocketController::SharedInstance()->closeSocket();
    setActive(onlineMultiplyerPanel, false);
}
