/*
 * Builds the JSON answers of a match and keeps the match record, MatchDetails, in step with the
 * moves that pass through. A move is first reduced to MoveFacts, from a parsed request or from our
 * own MoveRequest; GetGameResultText then checks it, enters it in the record and writes the answer
 * as text. Clients that receive such an answer enter it in their own record with
 * takeMoveIntoRecord, and GetGameSyncObject reads the record back for a player who reconnects.
 * Seat names come from fixedSeats_ once that list is filled, and from the record or the room
 * before that.
 */
#include "engine/parse.hpp"
#include "online/transport/messages/json_texts.hpp"
#include "online/transport/messages/match_messages.hpp"
#include "online/transport/messages/move_request.hpp"
#include "online/transport/messages/plain_json_writer.hpp"
#include "online/transport/photon_controller.hpp"

#include <charconv>

namespace {

using PawnPositions = std::array<int, wire::pawnsPerSeat>;

/// What the answer to a move echoes of it, in its order.
constexpr std::array echoedKeys{wire::dice,    wire::from, wire::pawnId,
                                wire::matchId, wire::life, wire::currentPlayer};

/// Nothing unless the entries place each of the four pawns on the board: `entryAt(index)` gives the pawn
/// number and the position of an entry.
template <class EntryAt>
std::optional<PawnPositions> positionsOf(std::size_t entries, EntryAt entryAt) {
    std::array<std::optional<int>, wire::pawnsPerSeat> found;
    // At most four entries are looked at, so a repeated pawn costs another its place: pawns 1, 2,
    // 2, 4 leave found[2] empty, and the whole list is refused.
    for (std::size_t index = 0; index < std::min<std::size_t>(entries, wire::pawnsPerSeat); ++index) {
        const auto [pawn, position] = entryAt(index);
        // Pawn numbers count from 1. A number that could not be read arrives as 0 and is skipped
        // here, which leaves a slot empty.
        if (pawn >= 1 && pawn <= wire::pawnsPerSeat)
            found[pawn - 1] = position;
    }
    PawnPositions positions{};
    for (int pawn = 0; pawn < wire::pawnsPerSeat; ++pawn) {
        const std::optional<int> position = found[pawn];
        if (!position)
            return std::nullopt;
        positions[pawn] = *position;
    }
    return positions;
}

std::optional<PawnPositions> positionsInList(const Json& list) {
    return positionsOf(wire::pawnsPerSeat, [&](std::size_t index) {
        const Json& entry = element(list, index);
        return std::pair(asInt(member(entry, wire::pawnId)).value_or(0),
                         msg::asPosition(member(entry, wire::pawnPosition)));
    });
}

/// The same for a list of our own, entry by entry as its tree would have it.
std::optional<PawnPositions> positionsInList(const std::vector<PawnData>& list) {
    // The real length is passed because list[index] does not check it. A list of three leaves one
    // slot empty and gives nothing.
    return positionsOf(list.size(), [&](std::size_t index) {
        return std::pair(parseInt(list[index].pawnId).value_or(0), msg::asPosition(list[index].pawnPosition));
    });
}

// Gives the form in which the record keeps a seat: {0, 5, -1, 12} becomes "0;5;-1;12;". When
// seatResult splits it again, the closing ";" only adds an empty fifth part, which is not read.
QString toGameData(const PawnPositions& positions) {
    // Each position, with its sign, and its ";".
    std::array<char, wire::pawnsPerSeat * 12> data{};
    // An int takes at most 11 characters, as -2147483648 does, and the ";" makes 12, so to_chars
    // has room for every position.
    char* end = data.data();
    for (const int position : positions) {
        end = std::to_chars(end, data.data() + data.size(), position).ptr;
        *end++ = ';';
    }
    // Four positions of full length leave no zero byte after the text, so the length is passed
    // along.
    return QString::fromLatin1(data.data(), end - data.data());
}

// A key added here belongs in `seatEntry` too, or the answer to a move and the answer to a
// reconnect would describe a seat differently.
void writeSeatEntry(PlainJsonWriter& out, int seat, const QString& nick) {
    out.key("player");
    out.value(wire::seatNames[seat]);
    out.key(wire::playerId);
    out.value(nick);
    out.key("ImgUrl");
    out.value(wire::noSeat);
}

/// The same as `writeSeatEntry` writes it.
Json seatEntry(int seat, const QString& nick) {
    // Room for the three members set here and the pawn positions that seatResult adds.
    Json entry = objectWithRoom(3 + wire::pawnsPerSeat);
    entry["player"] = wire::seatNames[seat];
    entry[wire::playerId] = nick;
    entry["ImgUrl"] = wire::noSeat;
    return entry;
}

/// An element of "gameResultObject". Positions that the data lacks are left out.
Json seatResult(int seat, const QString& nick, const QString& gameData) {
    Json entry = seatEntry(seat, nick);
    // value() gives an empty text for a part that is not there, so short data is no problem:
    // "5;7;" yields positions for the first two pawns only.
    const QStringList parts = gameData.split(';');
    for (int pawn = 0; pawn < wire::pawnsPerSeat; ++pawn)
        if (const auto position = parseInt(parts.value(pawn)))
            entry[wire::pawnPositions[pawn]] = *position;
    return entry;
}

} // namespace

/// Any member can rewrite the shared record, so the fixed seats hold over it.
QString PhotonController::userOfSeat(int seat) const {
    // Callers loop up to wire::maxSeats, which can be more than the match has; seats past the end
    // of the fixed list read as the no-seat text.
    return fixedSeats_.isEmpty() ? MatchDetails.users[seat]
                                 : fixedSeats_.value(seat, PhotonMatchDetails::noSeatText());
}

Json PhotonController::seatMembers() const {
    const QStringList nicks = Seats();
    // Before the seats are fixed, each place the room offers gets a member: a room for four with
    // two players gives two nicks and two wire::noSeat. Afterwards the list itself sets the
    // number. announcedSeats reads these members back on the receiving side.
    const qsizetype count =
        fixedSeats_.isEmpty() ? std::min(room()->maxPlayers, wire::maxSeats) : nicks.size();
    Json members = Json::object();
    for (qsizetype seat = 0; seat < count; ++seat)
        members[wire::opponentIds[seat]] = nicks.value(seat, wire::noSeat);
    // The bet is passed on in the form the room holds it; asInt only tests that it is a number.
    if (const Json& bet = member(room()->properties, wire::bettingPrize); asInt(bet))
        members[wire::bettingPrize] = bet;
    return members;
}

// The profiles stand in seat order, but a seat whose player has no entry in Players is passed
// over, so an index into this list is not a seat number.
Json PhotonController::seatedProfiles() const {
    Json profiles = Json::array();
    for (const QString& nick : Seats())
        if (const PhotonPlayer* player = GetPhotonPlayer(nick))
            profiles.push_back(toJson(player->Details));
    return jsonText(profiles);
}

Json PhotonController::winnerMembers() const {
    Json members;
    for (int place = 0; place < wire::maxSeats; ++place)
        members[wire::winners[place]] = MatchDetails.winners[place];
    return members;
}

// Does more than build the answer: it renews the seats and counts in the record and, on the master
// of a full room, writes the room's properties.
Json PhotonController::GetMatchStartsObject(const QString& matchId) {
    stampMatchRecord();
    // Fixed seats were entered in the record by fixSeats and are left alone here.
    if (fixedSeats_.isEmpty())
        MatchDetails.SetSeats(Seats());
    MatchDetails.botCount = TotalBots();
    MatchDetails.isBot = MatchDetails.botCount > 0;
    MatchDetails.isFull = IsUserRoomFull();

    Json answer{{wire::matchId, matchId.isEmpty() ? room()->name : matchId}};
    answer.update(seatMembers());
    answer[wire::status] = wire::matchStarts;
    answer[wire::playerDetails] = seatedProfiles();
    // Only the master writes the room's properties; another client answers with the same record as it does.
    if (IsUserRoomFull() && IsMaster()) {
        // The profiles are the same value that goes into the answer, so the room's properties and
        // the event agree.
        Json properties = matchRecordProperties();
        properties[wire::playerDetails] = answer[wire::playerDetails];
        client().setRoomProperties(properties);
    }
    return answer;
}

// Changes nothing, so a client that is not the master can answer with it as well.
Json PhotonController::GetWaitingForOpponentObject(const QString& matchId) const {
    Json answer;
    // Only a player who is alone in the room gets a status; otherwise the member is absent.
    if (room()->playerCount() == 1)
        answer[wire::status] = wire::firstUser;
    answer[wire::matchId] = matchId.isEmpty() ? room()->name : matchId;
    answer[wire::msg] = wire::waitingForOpponent;
    // update() needs an object. The assignment to wire::matchId above has made one of the null
    // value, even when no status was set.
    answer.update(seatMembers());
    answer[wire::playerDetails] = seatedProfiles();
    return answer;
}

// The ranking is entered before the record is shared, so that the shared copy has it.
Json PhotonController::GetOpponentLeftObject(const QString& nick) {
    stampMatchRecord();
    MatchDetails.RankLast(nick);
    if (MatchDetails.isFull && IsMaster())
        shareMatchRecord();
    return {{wire::msg, wire::opponentLeft}, {wire::opponentId, nick}};
}

// Refuses nothing by itself: an unusable pawn list becomes an empty optional, and
// GetGameResultText decides whether that seat's list was needed.
PhotonController::MoveFacts PhotonController::MoveFacts::of(const Json& request) {
    MoveFacts move;
    move.seatCount = asInt(member(request, wire::matchplayer));
    for (int seat = 0; seat < wire::maxSeats; ++seat) {
        move.positions[seat] = positionsInList(member(request, wire::pawnLists[seat]));
        move.winners[seat] = textIn(request, wire::winners[seat]);
    }
    move.gameStatus = textIn(request, wire::gameStatus);
    move.dice = asInt(member(request, wire::dice));
    for (std::size_t at = 0; at < echoedKeys.size(); ++at)
        move.echoed[at] = textIn(request, echoedKeys[at]);
    return move;
}

/// As `of` reads the request's tree: a field that is not there reads as an empty text, and a pawn list as the
/// tree has it, entry by entry. Our requests have no winners.
PhotonController::MoveFacts PhotonController::MoveFacts::of(const MoveRequest& request) {
    const auto textOf = [](const std::optional<QString>& field) { return field.value_or(QString()); };
    const auto numberOf = [](const std::optional<QString>& field) {
        return field ? parseInt(*field) : std::nullopt;
    };
    MoveFacts move;
    move.seatCount = numberOf(request.matchplayer);
    // Seats past request.seats keep an empty optional, which matters only if the move claims that
    // many seats.
    for (int seat = 0; seat < std::min(request.seats, wire::maxSeats); ++seat)
        move.positions[seat] = positionsInList(request.pawnLists[seat]);
    move.gameStatus = textOf(request.gameStatus);
    move.dice = numberOf(request.dice);
    // Must keep the order of echoedKeys, since the two are paired by index. A field moved in only
    // one of them would be sent under another field's key.
    const std::array fields{&request.dice,    &request.from, &request.pawnId,
                            &request.matchId, &request.life, &request.currentPlayer};
    for (std::size_t at = 0; at < fields.size(); ++at)
        move.echoed[at] = textOf(*fields[at]);
    return move;
}

/// Nothing for a request whose pawn lists are short or out of range.
std::optional<QByteArray> PhotonController::GetGameResultText(const MoveFacts& move) {
    // The request's own seat count goes first; the room's limit stands in when there is none.
    const int seats = move.seatCount.value_or(room()->maxPlayers);
    std::array<PawnPositions, wire::maxSeats> positions{};
    // All lists are checked before the record is touched, so a refused move leaves no half of
    // itself behind. With a count of 2, only the first two lists are needed, and the pawns of
    // later seats go out as 0.
    for (int seat = 0; seat < std::min(seats, wire::maxSeats); ++seat) {
        const std::optional<PawnPositions>& known = move.positions[seat];
        if (!known)
            return std::nullopt;
        positions[seat] = *known;
    }

    std::array<QString, wire::maxSeats> nicks;
    for (int seat = 0; seat < wire::maxSeats; ++seat) {
        nicks[seat] = userOfSeat(seat);
        MatchDetails.UpdateGameData(nicks[seat], toGameData(positions[seat]));
        // A move that names no winner must not wipe one entered earlier, so the empty text and
        // both placeholder texts are passed over.
        const QString& winner = move.winners[seat];
        if (!winner.isEmpty() && winner != QLatin1StringView(wire::noSeat) &&
            winner != QLatin1StringView(wire::openSeat))
            MatchDetails.winners[seat] = winner;
    }
    if (!move.gameStatus.isEmpty())
        MatchDetails.gameStatus = move.gameStatus;
    const std::array<QString, echoedKeys.size()>& echoed = move.echoed;

    PlainJsonWriter out(1024);
    out.openObject();
    out.key(wire::gameResultObject);
    out.openList();
    for (int seat = 0; seat < wire::maxSeats; ++seat) {
        out.openObject();
        writeSeatEntry(out, seat, nicks[seat]);
        for (int pawn = 0; pawn < wire::pawnsPerSeat; ++pawn) {
            out.key(wire::pawnPositions[pawn]);
            out.value(positions[seat][pawn]);
        }
        out.closeObject();
    }
    out.closeList();
    // Winners and status are written from the record and not from the move, so the answer also
    // carries what earlier moves settled.
    for (int place = 0; place < wire::maxSeats; ++place) {
        out.key(wire::winners[place]);
        out.value(MatchDetails.winners[place]);
    }
    for (std::size_t at = 0; at < echoedKeys.size(); ++at) {
        out.key(echoedKeys[at]);
        out.value(echoed[at]);
    }
    out.key(wire::gameStatus);
    out.value(MatchDetails.gameStatus);
    out.closeObject();

    // Another client's move reaches the room's record through the master.
    if (MatchDetails.isFull && IsMaster())
        shareMatchRecord();
    return out.text();
}

/// Every client keeps its record up to date, so that whoever becomes master has it; only the master writes
/// it into the room.
void PhotonController::takeMoveIntoRecord(const RoomEvent& event, const Json& result) {
    // GetGameResultText enters a move on the client that builds the answer, so a client's own
    // event is not entered a second time.
    if (event.senderActor == room()->localActor || !MatchDetails.isFull)
        return;
    const Json& seats = member(result, wire::gameResultObject);
    for (int seat = 0; seat < wire::maxSeats; ++seat) {
        const Json& entry = element(seats, seat);
        const QString nick = textIn(entry, wire::playerId);
        PawnPositions positions{};
        // A seat is taken whole or not at all. The nick must be the one this client has at that
        // seat, and the loop stops at the first position that cannot be read: after three good
        // positions and a bad fourth, the old game data stays.
        bool isPlaced = !nick.isEmpty() && nick == userOfSeat(seat);
        for (int pawn = 0; pawn < wire::pawnsPerSeat && isPlaced; ++pawn) {
            const auto position = asInt(member(entry, wire::pawnPositions[pawn]));
            isPlaced = position.has_value();
            // The 0 is a filler that does not reach the record, because isPlaced is false then.
            positions[pawn] = position.value_or(0);
        }
        if (isPlaced)
            MatchDetails.UpdateGameData(nick, toGameData(positions));
        // Mostly a string that says there is no winner yet, which needs no text made of it.
        const Json& winnerValue = member(result, wire::winners[seat]);
        // get_ref lets the string be compared in place; the other branch serves a winner that was
        // sent as something else than a string.
        if (winnerValue.is_string()) {
            const std::string& winner = winnerValue.get_ref<const std::string&>();
            if (!winner.empty() && winner != wire::noSeat && winner != wire::openSeat)
                MatchDetails.winners[seat] = QString::fromStdString(winner);
        } else if (const QString winner = asText(winnerValue).value_or(QString());
                   !winner.isEmpty() && winner != QLatin1StringView(wire::noSeat) &&
                   winner != QLatin1StringView(wire::openSeat))
            MatchDetails.winners[seat] = winner;
    }
    if (const QString leftIds = textIn(result, wire::gameStatus); !leftIds.isEmpty())
        MatchDetails.gameStatus = leftIds;
    if (IsMaster())
        shareMatchRecord();
}

// Has the members of a move's answer, plus wire::msg and wire::userId, but takes the positions,
// winners and status from the record.
Json PhotonController::GetGameSyncObject(const Json& request) const {
    Json answer = objectWithRoom(16);
    // push_back turns the null value that [] creates on the first round into a list.
    for (int seat = 0; seat < wire::maxSeats; ++seat)
        answer[wire::gameResultObject].push_back(
            seatResult(seat, userOfSeat(seat), MatchDetails.GetGameData(userOfSeat(seat))));
    answer.update(winnerMembers());
    answer[wire::msg] = wire::userReconnected;
    for (const char* key : {wire::userId, wire::from})
        answer[key] = textIn(request, wire::username);
    // No move is being answered, so these are the number 0, whereas the answer to a move echoes
    // them as text.
    for (const char* key : {wire::dice, wire::pawnId, wire::life, wire::currentPlayer})
        answer[key] = 0;
    answer[wire::matchId] = textIn(request, wire::matchId);
    answer[wire::gameStatus] = MatchDetails.gameStatus;
    return answer;
}

// The room's property goes before the record. A property of 0 is answered as "0", while a 0 in the
// record counts as no bet known.
std::optional<QString> PhotonController::knownBet() const {
    if (const auto bet = asInt(member(room()->properties, wire::bettingPrize)))
        return QString::number(*bet);
    return MatchDetails.bettingPrize > 0 ? std::optional(QString::number(MatchDetails.bettingPrize))
                                         : std::nullopt;
}

Json PhotonController::GetBettingPrizeObject() const {
    if (const auto bet = knownBet())
        return {{wire::msg, wire::betOfTheGame}, {wire::bettingPrize, *bet}};
    return {{wire::msg, wire::noSuchRoom}};
}
