/*
 * Creates the controller and runs its link to the room service. The public calls record what they
 * want in the shared `Status` and hand the work to the client, and the listener callbacks then
 * settle the state. `Disconnect` leaves `ShouldReconnect` for `onDisconnected` to act on, and
 * `LastJoinedRoomName` leads a restored link back into its room. The status belongs to the world
 * and not to the object, so the static queries need no instance.
 */
#include "online/transport/photon_controller.hpp"

#include "app_state/game_controler.hpp"
#include "engine/parse.hpp"
#include "online/transport/messages/json_texts.hpp"
#include "rest/web_services.hpp"
#include "vxplugins/core/plugins_manager.hpp"

#include <QRegularExpression>

namespace {

constexpr auto defaultAppId = "6f1d0c52-8a47-4b3e-9c25-b71e40d9a6f3";
constexpr auto defaultAppVersion = "1.0.0";

/// The game variable's value, unless it is too short to be meant.
QString variableOr(const char* name, qsizetype longestIgnored, const char* fallback) {
    // A value of exactly the limit still falls back: with 3, "1.0" is ignored and "1.0.0" is
    // taken.
    const QString value = VXPlugins::PluginsManager::GetVariableValue(name);
    return value.size() > longestIgnored ? value : fallback;
}

} // namespace

PhotonController::PhotonController() {
    setObjectName("PhotonController");
}

void PhotonController::Init() {
    // A repeated call leaves the instance and the debug switch alone. While the service is
    // disabled nothing is created, so a later call can still do it.
    if (Instance())
        return;
    switches().IsDebugEnabled = false;
    if (IsEnabled())
        World::current().create<PhotonController>();
}

void PhotonController::onWake() {
    status() = {.State = eState::INITIALIZED};
}

void PhotonController::onDestroy() {
    status() = {};
    // The client holds `this` as its listener and would otherwise call into a destroyed object.
    // The lookup is checked here, whereas `client()` dereferences it as it is.
    if (auto* rooms = world().service<RoomClient>())
        rooms->setListener(nullptr);
}

/// Without the goodbye the others would wait out the grace period of a broken link.
void PhotonController::onQuit() {
    if (IsUserConnected())
        client().disconnect();
}

void PhotonController::debug(const QString& line) {
    if (IsDebugEnabled())
        qInfo().noquote() << "Multiplayer:" << line;
}

void PhotonController::AddErrorLog(const QString& errorMsg, const QString& colour) {
    // The earlier log is nested inside the new entry's tags, so older lines keep their own colour
    // and the newest stands last.
    if (IsDebugEnabled() && !errorMsg.isEmpty())
        ErrorLogs = "<b><color=" + colour + '>' + ErrorLogs + errorMsg + "\n\n</color></b>";
}

bool PhotonController::IsUserConnected() {
    // The flag is asked first, so `client()` is not touched while no connection has been reported.
    return IsConnectedToMaster() && isSignedIn(client());
}

bool PhotonController::isSignedIn(const RoomClient& rooms) {
    return rooms.isConnected() && !rooms.nick().isEmpty();
}

qint64 PhotonController::PlayersWaitingForRoom() {
    return client().playersOutsideRooms();
}

qint64 PhotonController::PlayersInRooms() {
    return client().playersInRooms();
}

int PhotonController::ConnectedRegionIndex() {
    return Instance() ? Instance()->GetRegionIndex(ConnectedRegion()) : -1;
}

int PhotonController::GetRegionIndex(const QString& region) const {
    return static_cast<int>(AvailableRegions.indexOf(region.toLower()));
}

QString PhotonController::chooseRegion(const QString& asked) {
    // The name goes through the index and back, so "EU" becomes "eu", while an unknown region
    // gives -1 and then an empty name. The forced region counts only when the caller asks for
    // none.
    if (const QString forced = VXPlugins::PluginsManager::GetVariableValue("PUN_FORCED_REGION");
        !forced.isEmpty())
        status().ForcedRegion = GetRegionName(GetRegionIndex(forced));
    return asked.isEmpty() ? ForcedRegion() : asked.toLower();
}

void PhotonController::mergeRegions(const QStringList& reported) {
    constexpr qsizetype longestCode = 16;
    for (const QString& region : reported) {
        const QString code = region.toLower().remove(QRegularExpression("[^0-9a-z]"));
        if (!code.isEmpty() && code.size() <= longestCode && !AvailableRegions.contains(code))
            AvailableRegions.append(code);
    }
    // An index is good only until the next merge: a new "hk" moves "in" from 5 to 6.
    AvailableRegions.sort();
}

// The connection code calls this for a fresh connection only, since a reconnection returns to the
// same match and needs its seats and flags.
void PhotonController::forgetMatch() {
    status().IsMatchRunning = status().NotifiedAllPlayersReady = status().IsMatchStartTriggered = false;
    fixedSeats_.clear();
    allowances_.clear();
}

void PhotonController::ConnectToMaster(const PhotonPlayerDetails& playerDetails, const QString& region) {
    if (!IsUserConnected() && State() != eState::CONNECTING_TO_MASTER) {
        status().State = eState::CONNECTING_TO_MASTER;
        forgetMatch();
        status().IsWaitingForOpponents = status().IsConnecting = true;
        status().IsJoiningRoom = false;
        status().LastErrorCode.clear();
        ErrorLogs.clear();
        tempMaxPlayers = 2;
        tempGameType = 0;
        // Otherwise a later reconnection could lead into a room of the previous session.
        LastJoinedRoomName.clear();

        const WebServices* rest = WebServices::SharedInstance();
        RoomClientSettings settings{.appId = variableOr("PUN_APP_ID", 10, defaultAppId),
                                    .appVersion = variableOr("PUN_APP_VERSION", 3, defaultAppVersion),
                                    .region = chooseRegion(region),
                                    .nick = QString::number(playerDetails.id),
                                    .token = rest ? rest->accountToken() : QString(),
                                    .keepAliveInBackground = GameControler::MAX_ALLOW_TIME_FOR_PAUSE};
        settings.properties = profileProperties(playerDetails);
        debug("connecting to region \"" + settings.region + '"');
        // Set before connecting, so that no callback can miss its listener.
        client().setListener(this);
        client().connect(std::move(settings));
    }
    notices().OnPhotonConnected();
}

void PhotonController::onConnectedToMaster() {
    // Read before the state is overwritten below, because it decides both whether the match is
    // kept and whether the room is rejoined.
    const bool isReconnection = State() == eState::RE_CONNECTING_TO_MASTER;
    if (!isReconnection)
        forgetMatch();
    Status& now = status();
    now.State = eState::CONNECTED_TO_MASTER;
    now.IsConnectedToMaster = now.IsWaitingForOpponents = true;
    now.IsConnecting = now.ShouldReconnect = now.DisconnectedManually = false;
    mergeRegions(client().enabledRegions());
    now.ConnectedRegion = client().region().remove(QRegularExpression("[^0-9a-zA-Z]"));
    now.LastErrorCode.clear();
    ErrorLogs.clear();
    PlayersAlreadyLeft.clear();
    PlayersReady.clear();
    debug("connected in region " + now.ConnectedRegion);

    AddActionToPerform(Json{{wire::msg, QString("Successfully ") + wire::connected}});
    if (isReconnection && !LastJoinedRoomName.isEmpty())
        ReJoinRoom(LastJoinedRoomName);
}

void PhotonController::ReConnectToMaster() {
    // Lowering the flag makes it good for one attempt: if that attempt ends in `onDisconnected`,
    // nothing there starts another.
    status().ShouldReconnect = status().DisconnectedManually = false;
    if (IsUserConnected()) {
        if (!LastJoinedRoomName.isEmpty())
            ReJoinRoom(LastJoinedRoomName);
    } else if (State() != eState::RE_CONNECTING_TO_MASTER) {
        status().State = eState::RE_CONNECTING_TO_MASTER;
        status().IsConnecting = true;
        status().LastErrorCode.clear();
        client().setListener(this);
        client().reconnect();
    }
}

void PhotonController::Disconnect(bool bManually, bool bReconnect) {
    // Does nothing while a reconnection is under way, as the user is not connected then;
    // `AbandonReconnection` covers that case.
    if (State() == eState::DISCONNECTING || !IsUserConnected())
        return;
    status().DisconnectedManually = bManually;
    status().ShouldReconnect = bReconnect;
    status().State = eState::DISCONNECTING;
    client().disconnect();
}

void PhotonController::AbandonReconnection() {
    if (State() != eState::RE_CONNECTING_TO_MASTER)
        return;
    // `ShouldReconnect` needs no change, because `ReConnectToMaster` lowered it before entering
    // this state.
    status().DisconnectedManually = true;
    status().State = eState::DISCONNECTING;
    client().disconnect();
}

void PhotonController::onDisconnected(const QString& cause) {
    debug("disconnected: " + cause);
    // Lowered before the notice, so its receivers already find the user disconnected. The old
    // value tells a lost link from an attempt that never came up.
    const bool wasUp = std::exchange(status().IsConnectedToMaster, false);
    notices().OnPhotonDisconnected(status().DisconnectedManually);
    Reset();
    // A more precise message, such as that of a failed authentication, outranks the general cause.
    if (LastErrorCode().isEmpty())
        status().LastErrorCode = cause;
    if (wasUp)
        AddErrorLog(cause, "red");
    // Has to follow `Reset`, which ends by recomputing the state and would wipe out the
    // reconnecting one.
    if (status().ShouldReconnect)
        ReConnectToMaster();
}

void PhotonController::onAuthenticationFailed(const QString& message) {
    status().LastErrorCode = message;
    AddErrorLog(message, "red");
    ResetState();
    startTask(replaceToken());
}

/// For the player's next attempt.
Task PhotonController::replaceToken() {
    // A nick that is not a number becomes 0, and no token is renewed for it.
    const int accountId = parseInt(client().nick()).value_or(0);
    if (WebServices* rest = WebServices::SharedInstance(); rest && accountId > 0)
        co_await rest->renewToken(accountId);
}

// Leaves the fixed seats, the match flags, the last room's name and the last error in place, since
// a reconnection or the caller may still need them.
void PhotonController::Reset() {
    status().ConnectedRegion.clear();
    status().IsConnecting = status().IsJoiningRoom = false;
    status().IsWaitingForOpponents = true;
    Players.clear();
    MasterPlayer.reset();
    MatchDetails.Clear();
    PlayersAlreadyLeft.clear();
    PlayersReady.clear();
    ResetState();
}

void PhotonController::ResetState() {
    // Derives the state from the facts and so ends any state in between, such as `JOINING_ROOM`.
    // The room is asked first because being in one implies being connected.
    status().State = room()              ? eState::ROOM_JOINED
                     : IsUserConnected() ? eState::CONNECTED_TO_MASTER
                                         : eState::INITIALIZED;
}
