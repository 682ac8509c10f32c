/*
 * Keeps the link of an online match and its queue of incoming actions, over a web socket of its
 * own or over the room service when `PhotonController::CanPerformAction` says so. `init` and
 * `connectWithFriends` clear the state of the last match, open a socket if one is needed and start
 * the repeating timer that calls `performActionOnResponse`. `resetConnection` is the way back: it
 * empties the queue, drops the link that is up and stops the timer. The flag `isConnectWithFriend`
 * waits from the joining until the link stands, and is then used up by the request for the bet.
 */
#include "online/transport/web_socket_controller.hpp"

#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "engine/net/web_socket.hpp"
#include "engine/parse.hpp"
#include "match/turns/game_manager.hpp"
#include "match/view/screens/board_rotation_handller.hpp"
#include "online/lobby/online_entry.hpp"
#include "online/lobby/online_player_data_manager.hpp"
#include "online/lobby/roster/roster.hpp"
#include "online/transport/photon_controller.hpp"
#include "rest/web_services.hpp"
#include "rest/web_services_constants.hpp"
#include "texts/common.hpp"
#include "texts/transport.hpp"

namespace {

// The timer is started, looked up and cancelled by this name, so all three must use the same one.
constexpr auto dispatcherTimer = "performActionOnResponse";
const QString logRule = "========================================================================         ";

enum PlayState { InMenu = 1, InRandomMatch, InFriendsRoom };

bool isFriendsMatch() {
    return appState().gameMode == GameMode::PLAY_WITH_FRIEND;
}

bool isJoiningByCode() {
    const OnlineEntry* entry = OnlineEntry::instance();
    return entry && entry->isJoiningRoom;
}

void reportPlayState(PlayState state) {
    if (WebServices* rest = WebServices::SharedInstance())
        rest->makePlayerOnline(state);
}

void clearRoster() {
    if (Roster* roster = Roster::instance())
        roster->ClearOnlinePlayersRecords();
}

} // namespace

WebSocketController::WebSocketController() = default;
WebSocketController::~WebSocketController() = default;

// A controller that is not the shared instance switches itself off and goes, so that only one
// handles the notices.
void WebSocketController::onWake() {
    if (SharedInstance() == this)
        return surviveSceneLoads();
    setEnabled(false);
    destroy();
}

// Subscriptions are kept under `this`, and `onDisable` removes them by it. Each notice added here
// needs its counterpart there, or its handler could be called on a controller that is gone.
void WebSocketController::onEnable() {
    if (!PhotonController::IsEnabled())
        return;
    auto& notices = PhotonController::notices();
    notices.OnPhotonConnected.subscribe(this, [this] { OnPhotonConnected(); });
    notices.OnPhotonDisconnected.subscribe(this, [this](bool isManual) { OnPhotonDisconnected(isManual); });
    notices.OnPhotonRoomJoined.subscribe(this, [this] { OnPhotonRoomJoined(); });
    notices.OnPhotonJoinRoomFailed.subscribe(this, [this](int) { OnPhotonJoinRoomFailed(); });
    notices.OnPhotonUserEnteredRoom.subscribe(this,
                                              [this](const QString& nick) { OnPhotonUserEnteredRoom(nick); });
}

void WebSocketController::onDisable() {
    auto& notices = PhotonController::notices();
    notices.OnPhotonConnected.unsubscribe(this);
    notices.OnPhotonDisconnected.unsubscribe(this);
    notices.OnPhotonRoomJoined.unsubscribe(this);
    notices.OnPhotonJoinRoomFailed.unsubscribe(this);
    notices.OnPhotonUserEnteredRoom.unsubscribe(this);
}

// The log is written last, so that it comes after the lines that closing the connection adds.
void WebSocketController::onQuit() {
    if (isSocketOpen())
        resetConnection("OnApplicationQuit");
    LogHandller::writeAllText();
}

// Clears what belongs to a single match but leaves the socket, `isLogedIn` and
// `isConnectWithFriend` alone, so `connectWithFriends` can call it while a link is up.
void WebSocketController::prepareMatch() {
    clearRoster();
    twoPlayerRequest.pawnLists = threePlayerRequest.pawnLists = fourPlayerRequest.pawnLists = {};
    leftPlayerIds.clear();
    actioToBePerform.clear();
    wonPlayerIds.clear();
    gameStatusData.clear();
    serverErrorMessage.clear();
    playersReadyCount = failedSocketConnection = 0;
    isGamePause = isStopGettingData = isMatchRunning = isConnectionLostFromSocket = isPlayerBusy = false;
    if (!OnlinePlayerDataManager::instance())
        LogHandller::printErrorText("Online data manager script not found ");
}

void WebSocketController::init() {
    ReConnectCnt = 0;
    prepareMatch();
    reportPlayState(isFriendsMatch() ? InFriendsRoom : InRandomMatch);
    isLogedIn = true;
    // `chooseAddress` runs even when the room service is in use and `openSocket` does nothing.
    // `OnPhotonRoomJoined` depends on the flag that it sets on the way.
    openSocket(chooseAddress());
    startDispatcher();
}

void WebSocketController::connectWithFriends() {
    prepareMatch();
    // A room of the real-time service is asked for its bet on every join, also after one that failed.
    if (!isLogedIn || PhotonController::CanPerformAction())
        isConnectWithFriend |= isJoiningByCode();
    // The old value is read and the flag raised in one step, so a second call finds it set and
    // neither reports the play state nor opens a socket again.
    if (!std::exchange(isLogedIn, true)) {
        reportPlayState(InFriendsRoom);
        openSocket(WebServicesConstants::instance().SOCKET_PLAY_WITH_FRIENDS_ADDRESS);
    }
    startDispatcher();
}

void WebSocketController::tryToReconnect() {
    resetConnection("tryToReconnect");
    if (!std::exchange(isLogedIn, true))
        connectSocket(chooseAddress());
}

bool WebSocketController::isDispatching() const {
    return isInvoking(dispatcherTimer);
}

void WebSocketController::startDispatcher() {
    // A timer already running is left as it is. A new one first fires after a second and then ten
    // times a second.
    if (!isDispatching())
        invokeRepeating(dispatcherTimer, 1s, 100ms, [this] { performActionOnResponse(); });
}

/// Also notes whether the bet must be asked for first.
QString WebSocketController::chooseAddress() {
    // Outside a friends' match the flag is always lowered. Within one, a flag that is already up
    // stays up even when the lobby entry no longer reports a join.
    isConnectWithFriend = isFriendsMatch() && (isConnectWithFriend || isJoiningByCode());
    const WebServicesConstants& table = WebServicesConstants::instance();
    return isFriendsMatch() ? table.SOCKET_PLAY_WITH_FRIENDS_ADDRESS : table.SOCKET_ADDRESS;
}

void WebSocketController::openSocket(const QString& address) {
    if (!PhotonController::CanPerformAction())
        connectSocket(address);
}

void WebSocketController::connectSocket(const QString& address) {
    // Assigning the new socket destroys the one before it. The callbacks hold `this`, so the
    // socket must not outlive the controller, which is why the controller owns it.
    ws = std::make_unique<WebSocket>(address,
                                     Socket::Events{[this] { OnWebSocketOpen(); },
                                                    [this](const QString& text) { OnMessageReceived(text); },
                                                    [this](const QString&) { OnWebSocketClosed(); }});
}

bool WebSocketController::isSocketOpen() const {
    return ws && ws->isOpen();
}

bool WebSocketController::isConnected() const {
    // Under the room service the web socket is not consulted at all, as `openSocket` does not open
    // one then.
    if (PhotonController::CanPerformAction())
        return PhotonController::IsUserConnected();
    if (isSocketOpen())
        return true;
    LogHandller::printErrorText("Connection is Lost ===================== 1 ");
    if (BoardRotationHandller::instance())
        LogHandller::printErrorText("Connection is Lost ===================== 2 ");
    return false;
}

void WebSocketController::OnWebSocketOpen() {
    LogHandller::printNormalText("WebSocket connected!");
    if (BoardRotationHandller::instance() && isWaitingForServerResponse) {
        // The flag falls as it is read, so one reconnection sends one request. A socket that opens
        // while the board waits for an answer, with no reconnection due, sends nothing.
        if (!std::exchange(isReconnecting, false))
            return;
        sendOnSocket(reconnectRequest());
        LogHandller::printErrorText("RECONNECT REQUEST SENT ------------- " + reconnectRequest());
        ToggleReconnectScreen(false);
    } else if (std::exchange(isConnectWithFriend, false)) {
        requestForBatingPrice();
    } else {
        invoke("sendRegistration", 500ms, [this] { sendRegistration(); });
    }
}

// Runs half a second after the socket has opened, and goes by the game mode and the lobby entry as
// they are at that moment.
void WebSocketController::sendRegistration() {
    if (appState().gameMode == GameMode::ONLINE_MULTIPLAYER)
        sendRequest();
    else if (isJoiningByCode())
        sendConncetionRequest();
    else
        requestForRoom();
}

void WebSocketController::closeSocket() {
    playersReadyCount = 0;
    if (isSocketOpen()) {
        // Dropped without a notice, which could otherwise be taken for a lost link.
        ws.reset();
        // Lowered so that the next `connectWithFriends` or `tryToReconnect` opens a new socket.
        isLogedIn = false;
    }
}

// The reason serves the log only and does not change what is done. The queue is emptied before the
// link is dropped, so no action of the old match is left for the next one.
void WebSocketController::resetConnection(const QString& reason) {
    // A reconnection that is still due would take a player who has left back into the room.
    isMatchRunning = isReConnect = isGamePause = isPlayerBusy = false;
    reportPlayState(InMenu);
    clearRoster();
    appState().isFirstUser = false;
    if (!actioToBePerform.empty())
        LogHandller::printErrorText("CLEARING ACTION TO BE COUNT   " + logRule + reason);
    actioToBePerform.clear();
    wonPlayerIds.clear();

    // An open web socket is closed, and a user connected through the room service is disconnected.
    // Only when neither link is up is a pending reconnection abandoned and the player told of the
    // problem.
    if (!PhotonController::CanPerformAction() && isSocketOpen()) {
        LogHandller::printErrorText("CLOSING CONNECTION  " + logRule + reason);
        closeSocket();
        LogHandller::printErrorText("CONNECTION IS CLOSED SHOWING DISCONNECT POP-UP");
    } else if (PhotonController::Available() && PhotonController::IsUserConnected()) {
        playersReadyCount = 0;
        isLogedIn = false;
        PhotonController::Disconnect(true, false);
    } else {
        PhotonController::AbandonReconnection();
        reportNoConnection(reason);
    }
    // Stopped whichever branch was taken, so the queue is not worked through again until
    // `startDispatcher` has run.
    cancelInvoke(dispatcherTimer);
}

void WebSocketController::reportNoConnection(const QString& reason) {
    // The board takes precedence over the lobby, and with neither present nothing is shown. A
    // message from the server replaces the general text about the connection.
    if (auto* board = BoardRotationHandller::instance()) {
        LogHandller::printErrorText("Showing popUp from HERE _____  " + reason + ' ' + serverErrorMessage);
        if (serverErrorMessage.isEmpty())
            board->connectionLost(textkey::facingconnectionproblem, textkey::txterrorheading);
        else
            board->connectionLost(serverErrorMessage, "Error");
        // Under a live room service the attempt to reconnect ends together with the match, so its
        // screen is taken down as well.
        if (PhotonController::Live()) {
            board->toggleReconnectScreen(false);
            StopReconnectProtocol();
        }
    } else if (auto* lobby = OnlinePlayerDataManager::instance()) {
        lobby->connectionLost();
    }
}

// Does for the room service what `OnWebSocketOpen` does for the socket. The flag is used up, so a
// later rejoin does not ask for the bet unless it has been raised again.
void WebSocketController::OnPhotonRoomJoined() {
    if (std::exchange(isConnectWithFriend, false))
        requestForBatingPrice();
}

/// So that the newcomer's countdown matches the room's. One who comes back to a running match may have been
/// put out while it was away.
void WebSocketController::OnPhotonUserEnteredRoom(const QString& nick) {
    const auto* lobby = OnlinePlayerDataManager::instance();
    // Each member may call this, since `BroadcastMessage` itself lets only the master through, and
    // only before the start of the match.
    if (auto* photon = PhotonController::Live(); photon && lobby)
        photon->BroadcastMessage(
            {{wire::msg, wire::syncCurrentTime}, {wire::TimeRemaining, lobby->CurrentTime()}});
    // The board knows players by number, so a nick that is not one is passed over.
    if (GameManager* board = GameManager::SharedInstance(); board && isMatchRunning)
        if (const auto id = parseInt(nick))
            board->opponentReturned(*id);
}
