/*
 * Keeps track of who takes part: profiles by actor number in Players, the seats, the ready and
 * left lists, and the players' entries in the match record. Until fixedSeats_ is filled, the seats
 * follow the room and players can enter or leave the record; afterwards the list stands, and a
 * player who goes keeps the seat. Bots come in through AddBot and then take the same path as
 * people. The room callbacks at the end drive all this, and the room's copy of the record is
 * written only on the master.
 */
#include "app_state/match_records.hpp"
#include "online/transport/photon_controller.hpp"

#include <algorithm>

// Counts the profiles held, bots among them. Someone in the room without a stored profile is not
// counted.
int PhotonController::PlayersConnected() {
    return Instance() ? static_cast<int>(Instance()->Players.size()) : 0;
}

int PhotonController::PlayersLeftAlready() {
    return room() ? static_cast<int>(Instance()->PlayersAlreadyLeft.size()) : 0;
}

bool PhotonController::HasPlayerAlreadyLeft(const QString& nick) {
    return room() && Instance()->PlayersAlreadyLeft.contains(nick);
}

int PhotonController::TotalBots() const {
    const auto isBot = [](const auto& entry) { return entry.second.IsBot(); };
    return room() ? static_cast<int>(std::ranges::count_if(Players, isBot)) : 0;
}

// Players is keyed by actor number, so a nick means a walk through all of it. The pointer leads
// into Players and must not be kept across anything that can erase the entry, such as fixSeats.
const PhotonPlayer* PhotonController::GetPhotonPlayer(const QString& nick) const {
    for (const auto& [actorNumber, player] : Players)
        if (player.NickName() == nick)
            return &player;
    return nullptr;
}

const PhotonPlayer* PhotonController::GetPhotonPlayer(int actorNumber) const {
    const auto found = Players.find(actorNumber);
    return found == Players.end() ? nullptr : &found->second;
}

std::optional<PhotonPlayerDetails> PhotonController::ExtractPlayerDetails(const QString& nick) const {
    if (!room())
        return std::nullopt;
    const RoomPlayer* player = room()->player(nick);
    // The profile published in the room goes first. The one in Players steps in when that is
    // missing or has no user name, but only for someone in the room or with a fixed seat.
    auto details = player ? publishedDetails(*player) : std::nullopt;
    const PhotonPlayer* known = GetPhotonPlayer(nick);
    // A seat of the match stays one after it has expired in the room.
    if (known && (player || fixedSeats_.contains(nick)) && (!details || details->userName.isEmpty()))
        return known->Details;
    return details;
}

QStringList PhotonController::Seats() const {
    if (!fixedSeats_.isEmpty() || !room())
        return fixedSeats_;
    QStringList nicks;
    // The room's players are ordered by actor number, so until the seats are fixed, the lowest
    // numbers have the first seats and any beyond the limit are cut off.
    for (const auto& [actorNumber, player] : room()->players)
        nicks.append(player.nick);
    return nicks.mid(0, std::min(room()->maxPlayers, wire::maxSeats));
}

void PhotonController::fixSeats(const QStringList& nicks) {
    // A non-empty list is what marks the seats as fixed for Seats, userOfSeat and
    // AddPlayerToMatchDetails. takeMatchStart passes one that holds at least this client's own
    // nick.
    fixedSeats_ = nicks;
    MatchDetails.SetSeats(nicks);
    MatchDetails.isFull = true;
    std::erase_if(Players, [&](const auto& entry) { return !nicks.contains(entry.second.NickName()); });
    PlayersAlreadyLeft.removeIf([&](const QString& nick) { return !nicks.contains(nick); });
    // Or a stranger could take the place of a seat that expires during the match.
    client().setOpen(false);
}

/// A seat can expire while "Match Starts" is on its way. It is then a seat of the match whose player has
/// left.
void PhotonController::recallExpiredSeats(const Json& playerDetails) {
    for (const PhotonPlayerDetails& details : playerDetailsList(playerDetails)) {
        const QString nick = QString::number(details.id);
        // What passes these tests is a human seat that neither the room nor Players knows. The
        // announced profile is stored so that ExtractPlayerDetails can still answer for that seat.
        if (isBotId(details.id) || !fixedSeats_.contains(nick) || room()->player(nick) ||
            GetPhotonPlayer(nick))
            continue;
        Players.try_emplace(details.actorNumber, PhotonPlayer{details});
        AddPlayerAlreadyLeft(nick);
    }
}

bool PhotonController::AddPlayer(const RoomPlayer& player, bool bUpdate) {
    // The result tells whether the record took the player as new, not whether a profile was
    // stored.
    const bool wasAdded = AddPlayerToMatchDetails(player.actorNumber, player.nick, bUpdate);
    AddPhotonPlayer(player);
    return wasAdded;
}

void PhotonController::AddPhotonPlayer(const RoomPlayer& player) {
    const auto details = publishedDetails(player);
    const bool isSeated = fixedSeats_.isEmpty() || fixedSeats_.contains(player.nick);
    // The assignment replaces an older profile, which is how changed properties take effect. A
    // profile without a user name does not displace a good one.
    if (details && !details->userName.isEmpty() && player.actorNumber > 0 && isSeated)
        Players[player.actorNumber] = {*details};
}

bool PhotonController::AddPlayerToMatchDetails(int actorNumber, const QString& nickName, bool bUpdate) {
    // Once the seats are fixed, nobody is added to the record any more.
    if (actorNumber <= 0 || nickName.isEmpty() || !room() || !fixedSeats_.isEmpty())
        return false;
    // A nick missing here may already be in the shared record, so that one is taken over first and
    // the question is asked again below. With nothing shared, the client's own record stays.
    if (!MatchDetails.IsPlayerPresent(nickName))
        MatchDetails = sharedMatchRecord().value_or(MatchDetails);
    stampMatchRecord();
    if (MatchDetails.IsPlayerPresent(nickName))
        return false;
    MatchDetails.AddPlayer(actorNumber, nickName);
    MatchDetails.botCount = TotalBots();
    MatchDetails.isBot = MatchDetails.botCount > 0;
    MatchDetails.isFull = IsUserRoomFull();
    if (IsMaster() && bUpdate)
        client().setRoomProperties(matchRecordProperties());
    return true;
}

void PhotonController::ValidatePlayers() {
    bool wasAnyMissing = false;
    // |= calls AddPlayer for every player, whereas || would skip the rest after the first missing
    // one. The room is then written once for all of them.
    for (const auto& [actorNumber, player] : room()->players)
        wasAnyMissing |= AddPlayer(player, false);
    if (wasAnyMissing && IsMaster())
        client().setRoomProperties(matchRecordProperties());
}

// Needs a room. With fixed seats the result is false even though the bot has been stored, because
// AddPlayer reports only on the record.
bool PhotonController::AddBot(PhotonPlayerDetails playerDetails) {
    // A bot without a number goes after the highest one in the room: players 1 and 3 give 4.
    if (playerDetails.actorNumber <= 0)
        playerDetails.actorNumber = room()->players.empty() ? 1 : room()->players.rbegin()->first + 1;
    RoomPlayer bot{.actorNumber = playerDetails.actorNumber,
                   .nick = QString::number(playerDetails.id),
                   .isLocalOnly = true};
    // The profile has to be in the properties before AddPlayer, since AddPhotonPlayer reads it
    // from there.
    bot.properties = profileProperties(playerDetails);
    client().storeLocalPlayer(bot);
    return AddPlayer(bot, false);
}

void PhotonController::enterAnnouncedBots(const Json& playerDetails) {
    const auto announced = playerDetailsList(playerDetails);
    // A list longer than a match can seat is dropped whole, not cut short.
    if (announced.size() > wire::maxSeats)
        return;
    for (const PhotonPlayerDetails& details : announced) {
        const QString nick = QString::number(details.id);
        const bool isSeated = fixedSeats_.isEmpty() || fixedSeats_.contains(nick);
        // A client that placed the bots itself already has them in the room; the last test keeps
        // them from being entered twice.
        if (details.isBot && isBotId(details.id) && isSeated && !room()->player(nick))
            AddBot(details);
    }
}

void PhotonController::SetMasterDetails() {
    // If the new master's profile is not known yet, MasterPlayer keeps the previous one.
    if (const PhotonPlayer* master = GetPhotonPlayer(room()->masterActor))
        MasterPlayer = *master;
}

void PhotonController::SetNewMaster(const RoomPlayer& currentMaster) {
    // The role goes to the first active human with a known profile, in order of actor number. If
    // there is none besides the current master, nothing changes.
    for (const auto& [actorNumber, player] : room()->players) {
        const PhotonPlayer* known = GetPhotonPlayer(actorNumber);
        if (!player.isInactive && known && !known->IsBot() && player.nick != currentMaster.nick)
            return client().setMaster(actorNumber);
    }
}

void PhotonController::AddPlayerAlreadyLeft(const QString& nickName) {
    // The list stands still while the match is running, and a nick enters it once.
    if (IsMatchRunning() || PlayersAlreadyLeft.contains(nickName))
        return;
    PlayersAlreadyLeft.append(nickName);
    AddErrorLog(nickName + " Left", "cyan");
}

void PhotonController::AddPlayerReady(const QString& nickName) {
    if (!IsMatchRunning() && !PlayersReady.contains(nickName) && Seats().contains(nickName))
        PlayersReady.append(nickName);
}

void PhotonController::onPlayerEnteredRoom(const RoomPlayer& player) {
    if (!room())
        return;
    debug(player.nick + " entered");
    // Read before AddPlayer, which enters the nick in the record and would make a newcomer look
    // like someone who was already seated.
    const bool wasSeated = MatchDetails.IsPlayerPresent(player.nick);
    if (!IsMatchRunning())
        PlayersAlreadyLeft.removeAll(player.nick);
    AddPlayer(player, true);
    ValidatePlayers();
    // Looks the master up in Players, so it follows the two calls that fill it.
    SetMasterDetails();
    if (!wasSeated)
        NotifyWaitingForOpponent(false);
    if (IsUserRoomFull())
        status().IsWaitingForOpponents = false;
    EchoPlayersStatus();
    notices().OnPhotonUserEnteredRoom(player.nick);
}

void PhotonController::onPlayerLeftRoom(const RoomPlayer& player) {
    debug(player.nick + " left");
    if (room() && Seats().contains(player.nick))
        NotifyOpponentLeft(player.nick);
}

/// Before the start the player is forgotten, so that the seat is free for another.
void PhotonController::onSeatExpired(const RoomPlayer& player) {
    // With fixed seats the profile and the place in the record outlive the player's entry in the
    // room.
    if (!room() || !fixedSeats_.isEmpty())
        return;
    Players.erase(player.actorNumber);
    PlayersAlreadyLeft.removeAll(player.nick);
    MatchDetails.RemovePlayer(player.nick);
    if (IsMaster())
        shareMatchRecord();
}

void PhotonController::onPlayerPropertiesChanged(const RoomPlayer& player) {
    if (room())
        AddPhotonPlayer(player);
}

void PhotonController::onMasterSwitched(const RoomPlayer& master) {
    if (!room())
        return;
    if (const PhotonPlayer* known = GetPhotonPlayer(master.actorNumber); known && known->IsBot())
        SetNewMaster(master);
    // MasterPlayer is still the previous master here and SetMasterDetails overwrites it below, so
    // it is dealt with first. takeLeftPlayers passes over a previous master who is still active in
    // the room.
    if (MasterPlayer && MasterPlayer->ActorNumber() != master.actorNumber)
        takeLeftPlayers({MasterPlayer->NickName()});
    SetMasterDetails();
}
