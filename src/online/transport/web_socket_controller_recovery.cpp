/*
 * Decides, when a link drops or the app is paused, whether the match is picked up again or its
 * connection reset. The drop handlers either schedule StartReconnectProtocol a second later or
 * raise a flag on which the dispatcher resets. A reconnection reopens the transport and waits for
 * the state of the match, which the dispatcher applies. For pauses, enterBackground must run
 * before returnFromBackground, which reads the time and the kind of match it stored.
 */
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/message_script.hpp"
#include "engine/net/web_socket.hpp"
#include "engine/scene/scenes.hpp"
#include "match/turns/game_manager.hpp"
#include "match/view/screens/board_rotation_handller.hpp"
#include "meta/ads/vx_ad_support_manager.hpp"
#include "online/lobby/online_player_data_manager.hpp"
#include "online/transport/photon_controller.hpp"
#include "online/transport/web_socket_controller.hpp"
#include "texts/common.hpp"
#include "texts/transport.hpp"

namespace {

QString flagText(bool flag) {
    return flag ? "True" : "False";
}

bool isInOnlineState() {
    return appState().gameStates == GameStates::ONLINE_MULTIPLAYER;
}

} // namespace

// Sets isReConnect for this drop and uses up one attempt if it is granted. With a maximum of 3,
// the drops that find the counter at 0, 1 and 2 are granted; the next is refused and leaves it at
// 3.
void WebSocketController::countDrop(bool mayReconnect) {
    isReConnect = mayReconnect && ReConnectCnt < VXAdSupportManager::state().MAX_RECONNECT_COUNT;
    ReConnectCnt += isReConnect;
}

void WebSocketController::reconnectSoon() {
    invoke("StartReconnectProtocol", 1s, [this] { StartReconnectProtocol(); });
}

// Resets nothing itself: the dispatcher does so on its next tick that is not held up by a walking
// pawn or a rolling die, before it handles any queued text. The attempts start again from zero.
void WebSocketController::markConnectionLost() {
    isConnectionLostFromSocket = true;
    serverErrorMessage = "Reconect Time out.";
    isLogedIn = false;
    ReConnectCnt = 0;
}

void WebSocketController::endReconnecting() {
    isReConnect = isReconnecting = isWaitingForServerResponse = false;
    ToggleReconnectScreen(false);
}

// countDrop must come first, since the choice below reads isReConnect. A running match reconnects
// even when the attempts are used up.
void WebSocketController::OnWebSocketClosed() {
    const auto* lobby = OnlinePlayerDataManager::instance();
    countDrop(lobby && lobby->isPanelShowing());
    LogHandller::printNormalText("Enter in OnWebSocketClosed   isMatchRunning = " + flagText(isMatchRunning));
    if (isMatchRunning || isReConnect)
        reconnectSoon();
    else
        markConnectionLost();
}

// isReconnecting is cleared only if the first two tests hold. isWaitingForServerResponse stays
// set, so the state of the match is still accepted when it arrives.
void WebSocketController::OnPhotonConnected() {
    if (BoardRotationHandller::instance() && isWaitingForServerResponse &&
        std::exchange(isReconnecting, false))
        ToggleReconnectScreen(false);
}

void WebSocketController::OnPhotonDisconnected(bool bDisconnectedManually) {
    GameManager* match = GameManager::SharedInstance();
    if ((!bDisconnectedManually || !PhotonController::IsNetworkAvailable()) &&
        PhotonController::IsMatchRunning() && match && appState().isOnlineMode())
        match->sendwinLoseEvent("drop");

    // Outside the online state, or before login and a running match, the drop is counted as one
    // that may not be answered.
    countDrop((isLogedIn || isMatchRunning) && isInOnlineState());
    if (PhotonController::IsMatchRunning() && (isMatchRunning || isReConnect))
        return reconnectSoon();
    markConnectionLost();
    if (bDisconnectedManually || PhotonController::PlayersConnected() > 1)
        return;
    // Nobody else is connected, so the reset happens at once; clearing the flag keeps the
    // dispatcher from resetting a second time.
    isConnectionLostFromSocket = false;
    resetConnection(lostLinkReason);
    // A board has its own panel for this.
    if (auto* popup = MessageScript::SharedInstance(); popup && !match)
        popup->showMessage(textkey::ServerConectionValidation, textkey::ServerConectionValidationHeading);
}

// A failed join matters only to a client that was logged in, playing or reconnecting in the online
// state; other failures are ignored here.
void WebSocketController::OnPhotonJoinRoomFailed() {
    if (!(isLogedIn || isMatchRunning || isReconnecting) || !isInOnlineState())
        return;
    isLogedIn = false;
    endReconnecting();
    resetConnection("Reconnection Failed");
    if (auto* board = BoardRotationHandller::instance()) {
        board->connectionLost(textkey::reconnectfailed, textkey::multiplayertimeout);
        board->toggleReconnectScreen(false);
        StopReconnectProtocol();
    }
}

void WebSocketController::StartReconnectProtocol() {
    // Tested again because this usually runs a second after the drop, and StopReconnectProtocol
    // may have cleared both flags meanwhile.
    if (!isMatchRunning && !isReConnect)
        return;
    // The permission is good for one attempt; another drop has to earn it again through countDrop.
    isReConnect = false;
    // After a reset this client would hold its seat without ever playing, and the others would wait for it.
    if (!isDispatching()) {
        if (isMatchRunning)
            resetConnection(lostLinkReason);
        return;
    }
    ToggleReconnectScreen(true);
    ws.reset();
    // While isWaitingForServerResponse is set, a state sent under another player's id is accepted
    // too, unless it is marked isSelfMade.
    isReconnecting = isWaitingForServerResponse = true;
    openSocket(chooseAddress());
    if (auto* photon = PhotonController::Live()) {
        if (PhotonController::IsMatchStartTriggered()) {
            photon->ReConnectToMaster();
        } else {
            // The match start was never triggered, so the relay is left and the dispatcher resets
            // the connection instead.
            PhotonController::Disconnect(true, false);
            markConnectionLost();
        }
    }
    isLogedIn = true;
}

void WebSocketController::StopReconnectProtocol() {
    isMatchRunning = isLogedIn = false;
    endReconnecting();
    ws.reset();
}

// Counts failed checks in a row; a connected one clears the count. With a limit of 5, failures 1
// to 4 start a reconnection and the fifth shows the failure panel and resets.
void WebSocketController::CheckSocketConnection() {
    if (!isMatchRunning)
        return;
    if (isConnected()) {
        failedSocketConnection = 0;
        if (PhotonController::Live() && PhotonController::IsUserConnectedToRoom())
            endReconnecting();
        return;
    }
    // The counter is raised inside this log call, so removing the call would stop the limit from
    // ever being reached.
    LogHandller::printErrorText(
        "DISCONNECTED RECONNECTING  ====================================   failedSocketConnection = " +
        QString::number(++failedSocketConnection));
    if (failedSocketConnection < appState().MAX_ATTEPT_FOR_RECONNECT)
        return StartReconnectProtocol();
    if (auto* board = BoardRotationHandller::instance())
        board->connectionLost(textkey::reconnectfailed, textkey::multiplayertimeout);
    resetConnection("Reconnection Failed");
}

void WebSocketController::ToggleReconnectScreen(bool isShow) {
    if (auto* board = BoardRotationHandller::instance())
        setActive(board->reconnectScreen, isShow);
}

// Asks on both transports. Setting the flag first lets the answer through in the dispatcher.
void WebSocketController::SyncDataAfterResume() {
    isWaitingForServerResponse = true;
    sendOnSocket(reconnectRequest());
    if (auto* photon = PhotonController::Available())
        photon->NotifyReConnected();
}

// enterBackground and returnFromBackground use the board and its screen without null checks, and
// rely on the tests here.
void WebSocketController::onPause(bool paused) {
    const GameManager* match = GameManager::SharedInstance();
    if (isIgnorePause || world().scenes().activeName() != scene::OnLineMultiplayer ||
        !appState().isOnlineMode() || !match || !BoardRotationHandller::instance() ||
        isShowing(match->winnerScreen))
        return;
    LogHandller::printErrorText("ENTER IN PAUSE + " + flagText(paused));
    paused ? enterBackground() : returnFromBackground();
}

void WebSocketController::enterBackground() {
    GameManager& match = *GameManager::SharedInstance();
    timeBeforePause = world().realTime();
    // With live players, incoming texts are no longer queued during the pause, though
    // OnMessageReceived still notes who left or finished. Without them nothing is held back and
    // canSendData is left alone.
    isRealPlayersAvailable = isStopGettingData = match.isLivePlayerAvailableInGame();
    BoardRotationHandller::instance()->toggleReconnectScreen(true);
    if (!isRealPlayersAvailable)
        return;
    isGamePause = true;
    appState().canSendData = false;
    if (!match.playerCanPlay(true)) {
        LogHandller::printErrorText("Condirion match changing state to IDLE ---------- ");
        match.changeStateToIdle();
    }
}

void WebSocketController::returnFromBackground() {
    GameManager& match = *GameManager::SharedInstance();
    BoardRotationHandller& board = *BoardRotationHandller::instance();
    // A pause of exactly the allowed length still passes.
    if (world().realTime() - timeBeforePause > GameControler::MAX_ALLOW_TIME_FOR_PAUSE) {
        board.connectionLost(textkey::timeOutMessage, textkey::multiplayertimeout);
        resetConnection("Max time spent in background.");
    }
    if (!isRealPlayersAvailable)
        return match.SyncDataAfterResumeWithBot();

    // Moves queued before the pause are stale, but departures and finishes among them are kept.
    dropWaitingTexts();
    // The socket hands over what came during the pause only now, in the next frame: that is still the
    // pause's.
    world().post(this, [this] { isStopGettingData = isGamePause = false; });
    // If the player cannot play yet, canSendData stays false and the reconnect screen stays up;
    // applyHandOver restores both with the next hand-over it accepts.
    if (match.playerCanPlay(false)) {
        appState().canSendData = true;
        board.toggleReconnectScreen(false);
    } else {
        match.changeStateToIdle();
    }
}
