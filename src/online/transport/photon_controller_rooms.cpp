/*
 * Takes the client into a room and out of it, and keeps the match record that the room's members
 * share. A request to enter first passes `BeforeJoiningRoom`, whose state the later callbacks
 * read, and then goes to the room client; the answer comes back through `onJoinedRoom` or a
 * failure handler. The wanted capacity and game type wait in `tempMaxPlayers` and `tempGameType`,
 * because a failed random join still needs them to create a room. Once settled, the controller
 * adopts the record found in the room's properties and starts a task that watches the room.
 */
#include "online/transport/messages/json_texts.hpp"
#include "online/transport/photon_controller.hpp"
#include "shared/relay_words.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

// Null while the master server is not connected or the client is not signed in, so one null test
// covers both for the methods below.
const RoomView* PhotonController::room() {
    if (!IsConnectedToMaster())
        return nullptr;
    const RoomClient& rooms = client();
    return isSignedIn(rooms) ? rooms.room() : nullptr;
}

// Each look-up of the room finds the client among the world's services: these look once.
bool PhotonController::IsUserRoomFull() {
    // A closed room counts as full whatever its head count, and without a room the answer is
    // false. With `maxPlayers` at 2, an open room is full at two players and not at one.
    const RoomView* view = room();
    return view && (!view->isOpen || view->playerCount() >= view->maxPlayers);
}

int PhotonController::UsersConnectedInRoom() {
    const RoomView* view = room();
    return view ? view->playerCount() : 0;
}

// A player alone in the room is its master even while `masterActor` names somebody else.
bool PhotonController::IsMaster() {
    const RoomView* view = room();
    return view && (view->playerCount() == 1 || view->masterActor == view->localActor);
}

QString PhotonController::CurrentRoomName() {
    const RoomView* view = room();
    return view ? view->name : QString();
}

std::optional<int> PhotonController::RoomBet() {
    const RoomView* view = room();
    const auto bet = view ? asInt(member(view->properties, wire::bettingPrize)) : std::nullopt;
    // An empty optional compares less than any number, so a missing bet, a bet of 0 and a negative
    // one all give the empty answer, while 100 comes back as 100.
    return bet > 0 ? bet : std::nullopt;
}

// Has to run before the request is sent, because `onJoinRoomFailed` and `settleIntoRoom` choose
// their path by the state set here.
void PhotonController::BeforeJoiningRoom(eState state) {
    status().State = state;
    status().LastErrorCode.clear();
    status().IsJoiningRoom = true;
}

// A request that was not sent brings no answer, so no room callback would follow it. The failure
// is therefore reported at once as a lost connection.
void PhotonController::checkSent(bool wasSent) {
    if (!wasSent)
        onDisconnected("ExceptionOnConnect");
}

// Builds `MatchDetails` anew, so that no seats, results or pawn positions of an earlier match get
// into the new room's properties. The callers must have set `tempMaxPlayers` and `tempGameType` by
// now, since both are read here.
RoomOptions PhotonController::startMatchRecord(int bettingPrize, bool isVisible) {
    MatchDetails = {.bettingPrize = bettingPrize, .gameType = tempGameType};
    RoomOptions options{
        .maxPlayers = tempMaxPlayers, .isVisible = isVisible, .playerTtl = 120s, .emptyRoomTtl = 6s};
    options.properties = matchRecordProperties();
    return options;
}

void PhotonController::JoinRandomRoom(quint8 maxPlayers, quint8 gameType) {
    if (maxPlayers < 2 || !CanUserJoinRoom())
        return;
    BeforeJoiningRoom(eState::JOINING_RANDOM_ROOM);
    tempMaxPlayers = maxPlayers;
    tempGameType = gameType;
    checkSent(client().joinRandomRoom(gameType));
}

void PhotonController::JoinCustomRoom(const QString& roomName, quint8 maxPlayers, quint8 gameType,
                                      bool bCreateOnFail) {
    if (maxPlayers < 2 || roomName.isEmpty() || !CanUserJoinRoom())
        return;
    BeforeJoiningRoom(bCreateOnFail ? eState::JOINING_OR_CREATING_ROOM : eState::JOINING_ROOM);
    tempMaxPlayers = maxPlayers;
    tempGameType = gameType;
    // Only the request that may create the room brings a record along, with a bet of 0. A plain
    // join sends the name alone and finds the record in the room.
    checkSent(bCreateOnFail ? client().joinOrCreateRoom(roomName, startMatchRecord(0, true))
                            : client().joinRoom(roomName));
}

// Also reached from `onJoinRoomFailed`, with an empty name and the joining flag still up; only a
// room already entered stops it.
void PhotonController::CreateRoom(const QString& roomName, quint8 maxPlayers, quint8 gameType,
                                  int bettingPrize, bool isPrivate) {
    if (room())
        return;
    BeforeJoiningRoom(eState::CREATING_ROOM);
    tempMaxPlayers = maxPlayers;
    tempGameType = gameType;
    checkSent(client().createRoom(roomName, startMatchRecord(bettingPrize, !isPrivate)));
}

// A repeated call while the first is under way sends nothing. The state set here also keeps
// `settleIntoRoom` from forgetting the match.
void PhotonController::ReJoinRoom(const QString& roomName) {
    if (room() || State() == eState::RE_JOINING_ROOM)
        return;
    BeforeJoiningRoom(eState::RE_JOINING_ROOM);
    checkSent(client().rejoinRoom(roomName));
}

void PhotonController::LeaveRoom() {
    if (room())
        client().leaveRoom();
}

// The notice goes out after the settling, so that its listeners find the state and the players in
// place. `settleIntoRoom` uses `room()` without a test and relies on the one made here.
void PhotonController::onJoinedRoom() {
    status().LastErrorCode.clear();
    if (room())
        settleIntoRoom();
    notices().OnPhotonRoomJoined();
}

void PhotonController::settleIntoRoom() {
    const RoomView& view = *room();
    debug("joined room " + view.name);
    if (State() != eState::RE_JOINING_ROOM)
        forgetMatch();
    // What `LeaveRoom` left behind must not pass for players of another room.
    if (view.name != LastJoinedRoomName) {
        Players.clear();
        MasterPlayer.reset();
        PlayersAlreadyLeft.clear();
        PlayersReady.clear();
    }
    LastPingTime = world().realTime();
    LastJoinedRoomName = view.name;
    status().IsJoiningRoom = false;
    status().State = eState::ROOM_JOINED;
    // A rejoin may find the earlier watch still running; stopping it first keeps two of them from
    // pinging side by side.
    stopTask("watchRoom");
    startTask("watchRoom", watchRoom());

    const auto shared = sharedMatchRecord();
    // A player whose nick already sits in the shared record, or for whom fixed seats are known, is
    // coming back. Below, a newcomer gets the waiting notice, and one who returns is turned away,
    // told that it was put out, or reconnected.
    const bool isReturning = (shared && shared->IsPlayerPresent(client().nick())) || !fixedSeats_.isEmpty();
    if (shared)
        MatchDetails = *shared;
    for (const auto& [actorNumber, player] : view.players)
        AddPhotonPlayer(player);
    enterAnnouncedBots(member(view.properties, wire::playerDetails));
    // `publishedDetails` takes the actor number from the room's own view, so the profile published
    // again here carries the number of the present stay.
    if (const RoomPlayer* own = view.player(client().nick())) {
        if (const auto details = publishedDetails(*own))
            client().setOwnProperties(profileProperties(*details));
        AddPlayer(*own, true);
    }
    ValidatePlayers();
    SetMasterDetails();

    // Bots count, so that a match against them alone survives a broken link too.
    const auto activePlayers =
        std::ranges::count_if(view.players, [](const auto& entry) { return !entry.second.isInactive; });
    if (!isReturning) {
        NotifyWaitingForOpponent(false);
    } else if (activePlayers <= 1 && IsUserRoomFull() && !view.isResumed) {
        // The returning player has found a full or closed room with at most one active member, and
        // the view is not marked as resumed. The return then counts as a failed join, and the link
        // is given up.
        notices().OnPhotonJoinRoomFailed(relay::roomFullCode);
        Disconnect(true, false);
    } else if (MatchDetails.IsRankedAsLeaver(client().nick())) {
        // Away for too long, this player was put out while the others played on, and the notice of that
        // went round while it was gone. It hears it now instead, as it would have in the room.
        AddActionToPerform(Json{{wire::msg, wire::opponentLeft}, {wire::opponentId, client().nick()}});
    } else {
        NotifyReConnected();
    }
    if (IsUserRoomFull())
        status().IsWaitingForOpponents = false;
}

void PhotonController::noteRoomError(int code, const QString& message) {
    status().LastErrorCode = QString::number(code) + '\n' + message;
    AddErrorLog(LastErrorCode(), "red");
    debug("room request failed: " + message);
}

void PhotonController::onJoinRoomFailed(int code, const QString& message) {
    noteRoomError(code, message);
    // A failed random join is not reported. `CreateRoom` changes the state to `CREATING_ROOM`, and
    // a failure notice goes out only if that request fails too.
    if (State() == eState::JOINING_RANDOM_ROOM)
        return CreateRoom({}, tempMaxPlayers, tempGameType, 0, false);
    status().IsJoiningRoom = false;
    notices().OnPhotonJoinRoomFailed(code);
}

void PhotonController::onCreateRoomFailed(int code, const QString& message) {
    noteRoomError(code, message);
    ResetState();
    status().IsJoiningRoom = false;
    notices().OnPhotonJoinRoomFailed(code);
}

void PhotonController::onLeftRoom() {
    ResetState();
    status().IsJoiningRoom = false;
}

namespace {

/// The record that the room's properties hold, read from their text as it is.
std::optional<PhotonMatchDetails> recordIn(const Json& properties) {
    // The view points into the string that `properties` holds, so a record stored as a string is
    // parsed without a copy. A value of another kind is turned into text first.
    if (const Json& record = member(properties, wire::matchDetails); record.is_string())
        return PhotonMatchDetails::parse(std::string_view(record.get_ref<const std::string&>()));
    return PhotonMatchDetails::parse(textIn(properties, wire::matchDetails));
}

} // namespace

// A change without a readable record leaves `MatchDetails` as it was.
void PhotonController::onRoomPropertiesChanged(const Json& changed) {
    if (const auto details = recordIn(changed); details && room())
        MatchDetails = *details;
}

// Needs a room, since `room()` is used without a test.
std::optional<PhotonMatchDetails> PhotonController::sharedMatchRecord() const {
    return recordIn(room()->properties);
}

void PhotonController::stampMatchRecord() {
    MatchDetails.id = CurrentRoomName();
    if (MatchDetails.gameType <= 0)
        MatchDetails.gameType = tempGameType;
}

// The bet stands beside the record as a property of its own, where `RoomBet` reads it without
// parsing the record. A bet of 0 is left out, which `RoomBet` reports as no bet.
Json PhotonController::matchRecordProperties() const {
    Json properties{{wire::matchDetails, MatchDetails.toText()}, {wire::gameType, MatchDetails.gameType}};
    if (MatchDetails.bettingPrize > 0)
        properties[wire::bettingPrize] = MatchDetails.bettingPrize;
    return properties;
}

/// The record is written straight into the property, with the escapes that its text needs as a string.
void PhotonController::shareMatchRecord() {
    std::string text = MatchDetails.written();
    std::string written = "{\"";
    // Leaves room for the backslashes before the record's quotes and for the wrapper around it: a
    // text of 400 bytes reserves 400 + 100 + 24 = 524. A longer result still fits, at the price of
    // another allocation.
    written.reserve(text.size() + text.size() / 4 + 24);
    written += wire::matchDetails;
    written += "\":";
    writeJsonString(text, written);
    written += '}';
    Json changed = objectWithRoom(1);
    // The tree and the written bytes must say the same. The text is moved only here, after
    // `writeJsonString` has read it.
    changed[wire::matchDetails] = std::move(text);
    client().setRoomProperties(changed, QByteArray::fromStdString(written));
}

/// The master's ready check, and a ping when the room has been quiet.
Task PhotonController::watchRoom() {
    constexpr Seconds quietTime = 10s;
    while (room()) {
        co_await waitRealTime(1s);
        // `checkReadiness` stands first and so runs on each pass; a ping needs it to return false
        // and more than ten seconds to have gone by. The room may vanish during the wait, in which
        // case `raiseWritten` drops the ping.
        if (!checkReadiness() && world().realTime() - LastPingTime > quietTime) {
            LastPingTime = world().realTime();
            SendPlayerPing();
        }
    }
}
