#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/message_script.hpp"
#include "match/dice/colour_dice.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/view/screens/board_rotation_handller.hpp"
#include "online/lobby/chat/chating_handller.hpp"
#include "online/lobby/online_entry.hpp"
#include "online/lobby/online_player_data_manager.hpp"
#include "online/lobby/roster/roster.hpp"
#include "online/online_host.hpp"
#include "online/transport/messages/dispatch_rules.hpp"
#include "online/transport/photon_controller.hpp"
#include "online/transport/web_socket_controller.hpp"
#include "texts/transport.hpp"

#include <algorithm>

using dispatch::maxWaitingTexts;
using dispatch::takenPlaces;

void WebSocketController::AddActionToPerform(const QString& serverResponse) {
    AddActionToPerform(msg::Arrival(serverResponse));
}

void WebSocketController::AddActionToPerform(msg::Arrival serverResponse) {
    if (actioToBePerform.size() >= maxWaitingTexts)
        markConnectionLost();
    else if (!serverResponse.text().isEmpty())
        actioToBePerform.push_back(std::move(serverResponse));
}

void WebSocketController::OnMessageReceived(const QString& text) {
    if (appState().gameStates != GameStates::ONLINE_MULTIPLAYER)
        return;
    std::optional<Json> json = parseJson(text);
    if (!json)
        return;
    msg::Arrival arrival(text, std::move(*json));
    if (isGamePause) {
        if (!isStopGettingData)
            AddActionToPerform(arrival);
        return rememberDepartures(arrival);
    }
    if (!isStopGettingData)
        AddActionToPerform(std::move(arrival));
}

void WebSocketController::rememberDepartures(const msg::Arrival& arrival) {
    if (dispatch::rememberDepartures(arrival.reading().content, arrival.text(), appState().USER_ID,
                                     leftPlayerIds, wonPlayerIds))
        isPlayerWon = true;
}

/// Stale moves go, since the next hand-over brings the positions. Nothing would repeat that a player has
/// finished or left.
void WebSocketController::dropWaitingTexts() {
    for (const msg::Arrival& arrival : std::exchange(actioToBePerform, {}))
        if (!arrival.text().contains(wire::areYouConnected))
            rememberDepartures(arrival);
}

/// A hand-over that overtook a rolling die would have its turn taken back by the roll's result.
bool WebSocketController::mustWait() const {
    const GameManager* board = GameManager::SharedInstance();
    const auto isRolling = [](const PlayersGroup* seat) { return seat->die->isRolling(); };
    return isPlayerBusy || (board && std::ranges::any_of(board->playerGroupScript, isRolling));
}

void WebSocketController::performActionOnResponse() {
    if (mustWait())
        return;
    if (std::exchange(isConnectionLostFromSocket, false))
        return resetConnection(lostLinkReason);
    if (!leftPlayerIds.empty()) {
        const int id = leftPlayerIds.front();
        leftPlayerIds.pop_front();
        return applyRemoval(id);
    }
    if (actioToBePerform.empty())
        return;
    const msg::Arrival arrival = std::move(actioToBePerform.front());
    actioToBePerform.pop_front();
    LogHandller::printNormalText("Server response = " + arrival.text());
    const msg::Received& received = arrival.reading();
    MATCH_ID = received.matchId.value_or(MATCH_ID);
    std::visit([this](const auto& content) { apply(content); }, received.content);
}

void WebSocketController::removePlayer(int id) {
    if (auto* board = GameManager::SharedInstance();
        board && appState().gameStates == GameStates::ONLINE_MULTIPLAYER) {
        board->opponentLeft(id);
        // Passing the leaver's turn hides the overlay, whose wait would have asked for the state.
        if (!appState().canSendData)
            invoke("askForState", 10s, [this] {
                if (isMatchRunning && !appState().canSendData)
                    SyncDataAfterResume();
            });
    }
}

void WebSocketController::apply(const msg::Reconnection& state) {
    if (state.from != appState().USER_ID && (state.isSelfMade || !isWaitingForServerResponse))
        return;
    isWaitingForServerResponse = false;
    if (auto* screen = BoardRotationHandller::instance()) {
        screen->toggleReconnectScreen(false);
        screen->closeConnectionLostPanel();
    }
    // The room's record can be a move old, so a client that is in step keeps its own positions. A
    // finish is never stale.
    const bool isInStep = state.isSelfMade && appState().canSendData;
    const auto records = isInStep ? std::vector<PlayerRecords>() : state.records;
    if (auto* board = GameManager::SharedInstance())
        board->SyncDataAfterReconnecting(records, msg::winnersOf(state.records));
    isLogedIn = true;
}

void WebSocketController::apply(const msg::Gift& gift) {
    if (auto* chat = ChatingHandller::instane())
        chat->showGift(gift.text, gift.from);
}

void WebSocketController::apply(const msg::LivesRequest&) {
    if (const auto* screen = BoardRotationHandller::instance(); screen && !screen->isReconnectionScreenIsOn())
        sendDiceData(dice_code::livesReply, 0);
}

void WebSocketController::apply(const msg::ClientTooOld&) {
    resetConnection("new Version Found");
}

void WebSocketController::apply(const msg::RoomBet& bet) {
    // Only a player who is joining asks for the bet; a stray answer must not change a stake that is agreed.
    const auto* search = OnlinePlayerDataManager::instance();
    const bool isAgreed = GameManager::SharedInstance() || (search && search->isPanelShowing());
    const bool isInRoom = PhotonController::IsUserConnectedToRoom();
    if (isInRoom && isAgreed)
        return;
    // The relay holds a room's fee as it was made, whatever the answer says: everybody pays that one.
    const int fee = isInRoom ? PhotonController::RoomBet().value_or(bet.bet) : bet.bet;
    appState().playWithFriendsBatingPrice = appState().currentBatingPrice = fee;
    if (auto* entry = OnlineEntry::instance())
        entry->showRoomValue();
}

void WebSocketController::apply(const msg::Chat& chat) {
    if (auto* board = GameManager::SharedInstance())
        board->showMessage(chat.text, chat.from);
}

void WebSocketController::apply(const msg::RoomNotFound&) {
    OnlineHost::get().hideLoading();
    if (auto* popup = MessageScript::SharedInstance()) {
        popup->isIgnoreBackKey = true;
        popup->showMessage(textkey::enterroomnotfound, textkey::txtroomnotheading);
    }
}

void WebSocketController::apply(const msg::FirstUser&) {
    GameControler& app = appState();
    const bool isFriends = app.gameMode == GameMode::PLAY_WITH_FRIEND;
    app.isFirstUser = true;
    if (isFriends) {
        app.FRIENDS_MATCH_ID = MATCH_ID;
        if (auto* entry = OnlineEntry::instance())
            entry->setRoomID();
    }
    if (auto* photon = PhotonController::Available(); photon && !PhotonController::CanPerformAction())
        photon->JoinCustomRoom(MATCH_ID, app.totalPlayersCount,
                               app.totalPlayersCount + (isFriends ? 0 : app.currentBatingPrice % 256 + 5),
                               true);
}

void WebSocketController::apply(const msg::Waiting& waiting) {
    if (isIgnoreWatingForOpponent)
        return;
    const int seats = appState().totalPlayersCount;
    const std::vector<int> ids = takenPlaces(waiting.ids, seats);
    if (seats == 2 || ids.size() == 1)
        appState().isFirstUser = true;
    // A late list would take back the announced start, and the roster would then never begin the match.
    if (auto* roster = Roster::instance(); roster && seats > 2 && !ids.empty() && !isCallingSecondTime)
        roster->DownloadPlayerRecord(ids);
}

void WebSocketController::apply(const msg::Broadcast& broadcast) {
    auto* lobby = OnlinePlayerDataManager::instance();
    if (!lobby)
        return;
    if (broadcast.subject.contains(wire::syncAmount) && appState().gameMode == GameMode::PLAY_WITH_FRIEND)
        lobby->SyncAmount(broadcast.text);
    else if (broadcast.subject.contains(wire::syncCurrentTime))
        lobby->SyncCurrentTime(broadcast.text);
}

void WebSocketController::apply(const msg::MatchStarts& start) {
    GameControler& app = appState();
    app.toggleBackKeyFunction(false);
    if (isCallingSecondTime)
        return;
    // The seats of a friends room that starts early are those who came.
    if (auto* entry = OnlineEntry::instance();
        entry && app.gameMode == GameMode::PLAY_WITH_FRIEND && PhotonController::Live())
        entry->SetFriendPlayerCount();
    const int seats = app.totalPlayersCount;
    if (seats < 2 || seats > wire::maxSeats)
        return LogHandller::printErrorText(
            "Something went wrong ... GameController.totalPlayersCount is invalid = " +
            QString::number(seats));
    // An announcement that leaves a seat unnamed is not the start, and the complete one must still be taken.
    const std::vector<int> ids = takenPlaces(start.ids, seats);
    if (std::ssize(ids) < seats)
        return;
    isCallingSecondTime = true;
    totalPlayerRequire = static_cast<int>(std::ranges::count_if(ids, [](int id) { return id > 0; }));
    if (auto* roster = Roster::instance())
        roster->OnMatchStartEventFound(ids);
}

void WebSocketController::apply(const msg::AllReady& ready) {
    auto* photon = PhotonController::Live();
    // Two masters in a row can each announce it.
    if (!photon || PhotonController::IsMatchRunning())
        return;
    lastPlayerId = ready.firstMover;
    if (auto* board = GameManager::SharedInstance())
        board->playerReady();
    photon->NotifyMatchRunning();
    invoke("NotifyPlayersAlreadyLeft", 1s, [] {
        if (auto* roster = Roster::instance())
            roster->NotifyPlayersAlreadyLeft();
    });
}
