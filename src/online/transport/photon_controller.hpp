#pragma once

#include "engine/scene/behaviour.hpp"
#include "online/transport/messages/match_messages.hpp"
#include "online/transport/messages/request_allowance.hpp"
#include "online/transport/photon_match_details.hpp"
#include "online/transport/photon_player.hpp"
#include "platform/rooms/room_client.hpp"

struct MoveRequest;

/// The real-time transport. A match is a room, its messages are the room's events, and the room's master
/// answers in a match server's place. A nick is a user id in decimal.
///
/// The static queries may be asked before `Init`.
class PhotonController : public Behaviour, private RoomListener {
    Q_OBJECT

public:
    enum class eState {
        NONE,
        INITIALIZED,
        CONNECTING_TO_MASTER,
        RE_CONNECTING_TO_MASTER,
        CONNECTED_TO_MASTER,
        CREATING_ROOM,
        JOINING_ROOM,
        RE_JOINING_ROOM,
        JOINING_RANDOM_ROOM,
        JOINING_OR_CREATING_ROOM,
        ROOM_JOINED,
        DISCONNECTING,
    };

    /// As a rule a request is even and goes to the master, and its answer is the next code and goes to all.
    enum EventCode {
        CONNECTED_RESPONSE = 1,
        SEND_USER_DETAILS,
        SEND_USER_DETAILS_RESPONSE,
        SEND_BOT,
        SEND_BOT_RESPONSE,
        WAITING_FOR_OPPONENT,
        WAITING_FOR_OPPONENT_RESPONSE,
        MATCH_STARTS,
        MATCH_STARTS_RESPONSE,
        DICE_ROLL,
        DICE_ROLL_RESPONSE,
        OPPONENT_LEFT,
        OPPONENT_LEFT_RESPONSE,
        USER_RECONNECTED,
        USER_RECONNECTED_RESPONSE,
        GET_BETTING_PRIZE,
        GET_BETTING_PRIZE_RESPONSE,
        SEND_MESSAGE,
        SEND_MESSAGE_RESPONSE,
        MASTER_PING,
        PLAYERS_ALREADY_LEFT_RESPONSE,
        PLAYER_PING,
        READY_FOR_MATCH,
        PLAYERS_STATUS_RESPONSE,
        ALL_PLAYERS_READY_RESPONSE,
        BROADCAST_MESSAGE,
    };
    Q_ENUM(EventCode)

    /// The game changes none of these.
    struct Switches {
        bool IsEnabled = true;
        /// False hands matches to the match server's socket.
        bool CanPerformAction = true;
        bool IsDebugEnabled = false;
        bool IsCheatEnabled = false;
    };

    struct Notices {
        /// At the end of every `ConnectToMaster`, before any connection is made.
        Event<> OnPhotonConnected;
        /// Whether the game asked for it. The registry is still intact.
        Event<bool> OnPhotonDisconnected;
        Event<> OnPhotonRoomJoined;
        Event<int> OnPhotonJoinRoomFailed;
        Event<const QString&> OnPhotonUserDetails;
        Event<const QString&> OnPhotonUserEnteredRoom;
    };

    PhotonController();

    // The instance and its connection: photon_controller.cpp

    static void Init();
    static PhotonController* Instance() { return World::current().find<PhotonController>(); }
    static Switches& switches() { return World::current().local<Switches>(); }
    static Notices& notices() { return World::current().local<Notices>(); }

    static bool IsEnabled() { return switches().IsEnabled; }
    static bool IsInitialized() { return Instance() != nullptr; }
    static bool CanPerformAction() { return switches().CanPerformAction; }
    static bool IsDebugEnabled() { return switches().IsDebugEnabled; }
    /// Logs the line while that switch is on.
    static void debug(const QString& line);
    static bool IsCheatEnabled() { return switches().IsCheatEnabled; }
    /// The instance when the service is enabled and initialised, else null.
    static PhotonController* Available() { return IsEnabled() ? Instance() : nullptr; }
    /// The instance when it is also the transport of matches, else null.
    static PhotonController* Live() { return CanPerformAction() ? Available() : nullptr; }

    void ConnectToMaster(const PhotonPlayerDetails& playerDetails, const QString& region = {});
    void ReConnectToMaster();
    static void Disconnect(bool bManually, bool bReconnect);
    /// Ends a reconnection that is under way, which would otherwise rejoin a match that was given up.
    static void AbandonReconnection();
    static void ResetState();

    static eState State() { return status().State; }
    static bool IsNetworkAvailable() { return World::current().network().isReachable(); }
    static bool IsUserConnected();
    static bool IsConnectedToMaster() { return status().IsConnectedToMaster; }
    static bool IsConnecting() { return status().IsConnecting; }
    /// The code and message of a failed room request, else the cause of the last disconnect.
    static QString LastErrorCode() { return status().LastErrorCode; }
    static qint64 PlayersWaitingForRoom();
    static qint64 PlayersInRooms();
    static qint64 TotalPlayersConnected() { return PlayersWaitingForRoom() + PlayersInRooms(); }

    static QString ConnectedRegion() { return status().ConnectedRegion; }
    static QString ForcedRegion() { return status().ForcedRegion; }
    static int ConnectedRegionIndex();
    int GetRegionIndex(const QString& region) const;
    QString GetRegionName(int index) const { return AvailableRegions.value(index); }

    void AddErrorLog(const QString& errorMsg, const QString& colour);
    void ClearErrorLogs() { ErrorLogs.clear(); }

    /// Sorted, and grows by the regions that the service reports. A friends room's name carries an index
    /// into it.
    QStringList AvailableRegions{"asia", "au", "cae", "cn", "eu", "in",  "jp",
                                 "kr",   "ru", "rue", "sa", "us", "usw", "za"};
    QString ErrorLogs;

    // Rooms: photon_controller_rooms.cpp. A game type is one byte, so larger numbers wrap.

    /// Makes a public room when there is none to join.
    void JoinRandomRoom(quint8 maxPlayers, quint8 gameType);
    void JoinCustomRoom(const QString& roomName, quint8 maxPlayers, quint8 gameType, bool bCreateOnFail);
    /// An empty name lets the service choose one.
    void CreateRoom(const QString& roomName, quint8 maxPlayers, quint8 gameType, int bettingPrize,
                    bool isPrivate);
    void ReJoinRoom(const QString& roomName);
    void LeaveRoom();

    static bool IsUserConnectedToRoom() { return room() != nullptr; }
    static bool CanUserJoinRoom() { return IsUserConnected() && !room(); }
    static bool IsJoiningRoom() { return status().IsJoiningRoom; }
    static bool IsUserRoomFull();
    /// Bots and inactive players included.
    static int UsersConnectedInRoom();
    static bool IsMaster();
    static QString CurrentRoomName();
    /// The entry fee that the room was made with. Nothing outside a room, or unless it is positive.
    static std::optional<int> RoomBet();

    static bool IsWaitingForOpponents() { return status().IsWaitingForOpponents; }
    static bool IsMatchStartTriggered() { return status().IsMatchStartTriggered; }
    static bool IsMatchRunning() { return status().IsMatchRunning; }
    static bool NotifiedAllPlayersReady() { return status().NotifiedAllPlayersReady; }

    QString LastJoinedRoomName;

    // The players: photon_controller_players.cpp

    /// The size of the registry, which keeps those who left. From the start on it is the number of seats.
    static int PlayersConnected();
    static int PlayersLeftAlready();
    static bool HasPlayerAlreadyLeft(const QString& nick);
    int TotalBots() const;
    /// Null when there is none. Good until the registry changes.
    const PhotonPlayer* GetPhotonPlayer(const QString& nick) const;
    const PhotonPlayer* GetPhotonPlayer(int actorNumber) const;
    std::optional<PhotonPlayerDetails> ExtractPlayerDetails(const QString& nick) const;
    /// The nicks by `indexNumber`: the room's players in actor order, until the first "Match Starts" fixes
    /// them.
    QStringList Seats() const;

    PhotonMatchDetails MatchDetails;
    std::optional<PhotonPlayer> MasterPlayer;

    // Sending: photon_controller_senders.cpp. Outside a room nothing goes out.

    void RaiseEvent(int eventCode, const QString& customData, Receivers receivers);
    /// The answer comes through `OnPhotonUserDetails`: at once when the details are known here.
    void SendUserDetails(const QString& nick, const QString& data);
    void SendBot(const QString& data);
    void SendMessage(const QString& data);
    void GetBettingPrize(const QString& data);
    /// From the master only, and only before the start.
    void BroadcastMessage(Json requestData);
    /// Read as it stands, without its tree.
    void NotifyDiceRoll(const MoveRequest& request);
    void NotifyReadyForMatch();
    void NotifyMatchRunning();
    void NotifyMatchStarts();
    void NotifyReConnected();
    void NotifyPlayersAlreadyLeft();
    void EchoPlayersAlreadyLeft();
    void SendMasterPing();

    // The master: photon_controller_master.cpp

    void AddBotPlayer(const PhotonPlayerDetails& playerDetails);
    /// Starts with those who are there.
    void ForceStartMatch();

private:
    struct Status {
        eState State = eState::NONE;
        bool IsConnectedToMaster = false;
        bool IsConnecting = false;
        bool IsJoiningRoom = false;
        bool ShouldReconnect = false;
        bool DisconnectedManually = false;
        bool IsWaitingForOpponents = true;
        bool IsMatchStartTriggered = false;
        bool IsMatchRunning = false;
        bool NotifiedAllPlayersReady = false;
        QString ConnectedRegion;
        QString ForcedRegion;
        QString LastErrorCode;
    };

    static Status& status() { return World::current().local<Status>(); }
    static RoomClient& client() { return *World::current().service<RoomClient>(); }
    static bool isSignedIn(const RoomClient& rooms);
    /// Null unless `IsUserConnected` and in a room.
    static const RoomView* room();

    // photon_controller.cpp
    void onWake() override;
    void onDestroy() override;
    void onQuit() override;
    void onConnectedToMaster() override;
    void onDisconnected(const QString& cause) override;
    void onAuthenticationFailed(const QString& message) override;
    QString chooseRegion(const QString& asked);
    /// Adds the regions that the service reports and the list lacks, keeping it sorted.
    void mergeRegions(const QStringList& reported);
    void forgetMatch();
    void Reset();
    Task replaceToken();

    // photon_controller_rooms.cpp
    void onCreateRoomFailed(int code, const QString& message) override;
    void onJoinRoomFailed(int code, const QString& message) override;
    void onJoinedRoom() override;
    void onLeftRoom() override;
    void onRoomPropertiesChanged(const Json& changed) override;
    void BeforeJoiningRoom(eState state);
    void settleIntoRoom();
    RoomOptions startMatchRecord(int bettingPrize, bool isVisible);
    void checkSent(bool wasSent);
    void noteRoomError(int code, const QString& message);
    std::optional<PhotonMatchDetails> sharedMatchRecord() const;
    void stampMatchRecord();
    Json matchRecordProperties() const;
    void shareMatchRecord();
    Task watchRoom();

    // photon_controller_players.cpp
    void onPlayerEnteredRoom(const RoomPlayer& player) override;
    void onPlayerLeftRoom(const RoomPlayer& player) override;
    void onSeatExpired(const RoomPlayer& player) override;
    void onPlayerPropertiesChanged(const RoomPlayer& player) override;
    void onMasterSwitched(const RoomPlayer& master) override;
    bool AddPlayer(const RoomPlayer& player, bool bUpdate);
    void AddPhotonPlayer(const RoomPlayer& player);
    bool AddPlayerToMatchDetails(int actorNumber, const QString& nickName, bool bUpdate);
    void ValidatePlayers();
    void SetMasterDetails();
    void SetNewMaster(const RoomPlayer& currentMaster);
    void AddPlayerAlreadyLeft(const QString& nickName);
    void AddPlayerReady(const QString& nickName);
    bool AddBot(PhotonPlayerDetails playerDetails);
    void enterAnnouncedBots(const Json& playerDetails);
    void recallExpiredSeats(const Json& playerDetails);
    void fixSeats(const QStringList& nicks);

    // photon_controller_senders.cpp
    void raise(EventCode code, const Json& payload, Receivers receivers = Receivers::ToAll);
    /// The same for a payload that is written already.
    void raiseWritten(EventCode code, const QByteArray& payload, Receivers receivers = Receivers::ToAll);
    void AddActionToPerform(msg::Arrival arrival);
    /// A notice of this client's own, queued as if it had been received.
    void AddActionToPerform(Json notice);
    /// What the answer to a move takes from the move, read alike from its tree and from a request of ours.
    struct MoveFacts {
        static MoveFacts of(const Json& request);
        static MoveFacts of(const MoveRequest& request);

        std::optional<int> seatCount;
        /// Nothing where the list is short or out of range.
        std::array<std::optional<std::array<int, wire::pawnsPerSeat>>, wire::maxSeats> positions;
        std::array<QString, wire::maxSeats> winners;
        QString gameStatus;
        std::optional<int> dice;
        /// As they go back in the answer: "dice", "from", "pawnId", "matchId", "life", "currentPlayer".
        std::array<QString, 6> echoed;
        const QString& pawnId() const { return echoed[2]; }
    };
    void announceMove(const Json& request);
    void announceMove(const MoveFacts& move);
    void NotifyWaitingForOpponent(bool bMasterOnly);
    void NotifyOpponentLeft(const QString& nick);
    void EchoPlayersStatus();
    void SendPlayerPing();

    // photon_controller_events.cpp
    void onEvent(const RoomEvent& event) override;
    void takeUserDetails(const Json& answer);
    void takeMatchStart(const RoomEvent& event, msg::Arrival answer);
    void takeLeftPlayers(const QStringList& nicks);
    /// Another player's move, into the record of the match.
    void takeMoveIntoRecord(const RoomEvent& event, const Json& result);

    // photon_controller_master.cpp
    void answerRequest(const RoomEvent& event, const Json& request);
    void answerAsMaster(int code, const Json& request);
    void fillWithBots();
    void announceBots(const QString& matchId);
    /// Whether it announced the first mover.
    bool checkReadiness();
    void NotifyAllplayersReady(const QString& nick);

    // photon_controller_answers.cpp
    Json seatMembers() const;
    QString userOfSeat(int seat) const;
    Json winnerMembers() const;
    Json seatedProfiles() const;
    Json GetMatchStartsObject(const QString& matchId);
    /// Written, as it is only sent.
    std::optional<QByteArray> GetGameResultText(const MoveFacts& move);
    Json GetGameSyncObject(const Json& request) const;
    Json GetWaitingForOpponentObject(const QString& matchId) const;
    Json GetOpponentLeftObject(const QString& nick);
    Json GetBettingPrizeObject() const;
    std::optional<QString> knownBet() const;

    std::map<int, PhotonPlayer> Players; ///< By actor number, bots included.
    QStringList fixedSeats_;             ///< Kept across a reconnection.
    QStringList PlayersAlreadyLeft;
    QStringList PlayersReady;
    std::map<int, RequestAllowance> allowances_; ///< By actor number.
    Seconds LastPingTime{};
    quint8 tempMaxPlayers = 2;
    quint8 tempGameType = 0;
};
