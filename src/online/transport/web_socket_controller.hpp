#pragma once

#include "engine/scene/behaviour.hpp"
#include "online/transport/messages/match_messages.hpp"
#include "online/transport/messages/move_request.hpp"

#include <deque>

class GameManager;
class WebSocket;

/// The connection of an online match, over either transport: it builds what the match sends, queues what
/// arrives, and applies that to the lobby and the board one text at a time. It lasts for the run.
class WebSocketController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    WebSocketController();
    ~WebSocketController() override;

    /// Null before the splash.
    static WebSocketController* SharedInstance() { return World::current().find<WebSocketController>(); }

    // Life cycle: web_socket_controller.cpp

    /// Prepares a match, opens the mode's socket when that is the transport, and starts the dispatcher.
    void init();
    /// The same, for joining a friends room by its code.
    void connectWithFriends();
    /// Ends the match connection. The reason is for the log.
    void resetConnection(const QString& reason);
    void closeSocket();
    void tryToReconnect();
    bool isConnected() const;

    bool isLogedIn = false;
    /// Set by the board once it has sent its ready message.
    bool isMatchRunning = false;
    QString MATCH_ID;

    // Lost links and pauses: web_socket_controller_recovery.cpp

    void StartReconnectProtocol();
    void StopReconnectProtocol();
    void CheckSocketConnection();
    void ToggleReconnectScreen(bool isShow);
    /// Asks for the state of the match again.
    void SyncDataAfterResume();
    void togglePause(bool isIgnore) { isIgnorePause = isIgnore; }

    /// Paused in a match with other people.
    bool isGamePause = false;

    // Sending: web_socket_controller_senders.cpp. What a client sends comes back to it too.

    /// `diceValue` is a rolled face index with `pawnNumber` -1, a distance with a pawn index, or a
    /// `dice_code`. A `botId` that is not negative means the player.
    void sendDiceData(int diceValue, int pawnNumber, int botId = 0);
    /// Hands the turn over. It passes when the message comes back.
    void finishPlaying(int botId, bool isIgnoreRestriction);
    void sendReadyMessage();
    void removeOnePlayer(int idToRemove);
    void sendConncetionRequest();
    void sendBotRequest();
    /// A `botId` of -1 means the player.
    void sendMessage(const QString& messageText, int botId = -1);

    // Receiving: web_socket_controller_dispatch.cpp and web_socket_controller_moves.cpp

    /// Parses the text; an empty one is dropped.
    void AddActionToPerform(const QString& serverResponse);
    void AddActionToPerform(msg::Arrival serverResponse);
    const std::deque<msg::Arrival>& waitingTexts() const { return actioToBePerform; }

    /// A pawn is walking, so the dispatcher waits.
    bool isPlayerBusy = false;
    /// "Match Starts" has been handled. The lobby clears it for each new match.
    bool isCallingSecondTime = false;
    /// The sender of the last move message, or the first mover.
    int lastPlayerId = 0;
    bool isPlayerWon = false;
    std::vector<int> wonPlayerIds;

private:
    static constexpr auto lostLinkReason = "OnCloseHandller  reason Reconect Time out ";

    // web_socket_controller.cpp
    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void onQuit() override;
    void prepareMatch();
    void startDispatcher();
    bool isDispatching() const;
    QString chooseAddress();
    void openSocket(const QString& address);
    void connectSocket(const QString& address);
    bool isSocketOpen() const;
    void OnWebSocketOpen();
    void sendRegistration();
    void reportNoConnection(const QString& reason);
    void OnPhotonRoomJoined();
    void OnPhotonUserEnteredRoom(const QString& nick);

    // web_socket_controller_recovery.cpp
    void onPause(bool paused) override;
    void enterBackground();
    void returnFromBackground();
    void OnWebSocketClosed();
    void OnPhotonConnected();
    void OnPhotonDisconnected(bool bDisconnectedManually);
    void OnPhotonJoinRoomFailed();
    void countDrop(bool mayReconnect);
    void reconnectSoon();
    void markConnectionLost();
    void endReconnecting();

    // web_socket_controller_senders.cpp
    void sendRequest();
    void requestForRoom();
    void requestForBatingPrice();
    QString reconnectRequest() const;
    bool maySend() const;
    MoveRequest& moveRequest();
    MoveRequest& fillMoveRequest(GameManager& board, int botId);
    void sendMove(const QString& logPrefix, const MoveRequest& request);
    void sendOnSocket(const QString& text);

    // web_socket_controller_dispatch.cpp
    void OnMessageReceived(const QString& text);
    void rememberDepartures(const msg::Arrival& arrival);
    void dropWaitingTexts();
    bool mustWait() const;
    void performActionOnResponse();
    void removePlayer(int id);
    void apply(const msg::Ignored&) {}
    void apply(const msg::Reconnection& state);
    void apply(const msg::Gift& gift);
    void apply(const msg::LivesRequest&);
    void apply(const msg::ClientTooOld&);
    void apply(const msg::RoomBet& bet);
    void apply(const msg::Chat& chat);
    void apply(const msg::OpponentLeft& left) { removePlayer(left.id); }
    void apply(const msg::RoomNotFound&);
    void apply(const msg::LoggedIn&) { isLogedIn = true; }
    void apply(const msg::FirstUser&);
    void apply(const msg::Waiting& waiting);
    void apply(const msg::Broadcast& broadcast);
    void apply(const msg::MatchStarts& start);
    void apply(const msg::AllReady& ready);

    // web_socket_controller_moves.cpp
    void apply(const msg::Move& move);
    void applyRemoval(int removedId);
    void countReady(int from);
    void noteWinners(const msg::Move& result);
    void applyHandOver(const msg::Move& handOver);
    void giveChanceToAnother(int from, bool isReduceLife);
    void showDiceValue(const msg::Move& roll);
    void moveOpponentPlayers(const msg::Move& move);

    std::unique_ptr<WebSocket> ws;    ///< Null while the real-time service is the transport.
    bool isConnectWithFriend = false; ///< The next socket or room asks for the bet first.

    int ReConnectCnt = 0;
    int failedSocketConnection = 0;
    bool isReConnect = false; ///< The last drop may be answered by a reconnection.
    bool isReconnecting = false;
    bool isWaitingForServerResponse = false;
    bool isConnectionLostFromSocket = false; ///< The dispatcher's next tick resets the connection.
    QString serverErrorMessage;

    bool isIgnorePause = false;
    bool isStopGettingData = false;
    bool isRealPlayersAvailable = false;
    Seconds timeBeforePause{};

    MoveRequest twoPlayerRequest{2};
    MoveRequest threePlayerRequest{3};
    MoveRequest fourPlayerRequest{4};

    std::deque<msg::Arrival> actioToBePerform;
    std::deque<int> leftPlayerIds; ///< Handled before any queued text.
    QString gameStatusData;
    int playersReadyCount = 0;
    int totalPlayerRequire = 0;
    bool isIgnoreWatingForOpponent = false;
};
