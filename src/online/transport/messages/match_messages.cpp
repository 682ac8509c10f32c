/*
 * Turns a received text into one typed `Content`. The JSON is wrapped in a `Message`, whose
 * phrases are tested in a fixed order, first the notices and then the match's progress; the first
 * that fits decides the kind, and its values are then read and checked. A value that is missing or
 * out of range throws `Malformed`, which `read` catches and turns into an empty `Received`, so
 * callers see no exception for it. `Arrival` keeps the parsed text together with its reading, so
 * that the work is done once.
 */
#include "online/transport/messages/match_messages.hpp"

#include "engine/parse.hpp"
#include "online/transport/messages/move_request.hpp"
#include "online/transport/messages/phrase_search.hpp"
#include "online/transport/messages/wire_words.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace msg {
namespace {

constexpr int homePosition = 57;
constexpr int longestMove = 6;
/// Keeps the pot of a full room within an integer.
constexpr int maxBet = 1'000'000;

/// Ends the reading of a text.
struct Malformed {};

// Unwraps a value that the message cannot do without; the throw leaves all the nested readers at
// once and ends in `read`.
template <class T>
T needed(std::optional<T> value) {
    if (!value)
        throw Malformed();
    return std::move(*value);
}

// Both bounds are allowed: `within(6, 1, 6)` gives 6, and 7 throws.
int within(int value, int least, int most) {
    return needed(value >= least && value <= most ? std::optional(value) : std::nullopt);
}

/// The written message in which phrases are looked for: all but what players write themselves, whose
/// members are written as null.
QByteArray testedText(const Json& json, const QByteArray& written) {
    constexpr std::array freeTexts{wire::message, wire::playerDetails};
    const auto isFree = [&](const std::string& key) { return std::ranges::count(freeTexts, key) > 0; };
    // With no free text to hide, the text already written serves as it is, and JSON is written
    // only when the caller had none.
    if (!json.is_object() ||
        std::ranges::none_of(freeTexts, [&](const char* key) { return json.contains(key); }))
        return written.isEmpty() ? writeJson(json) : written;
    QByteArray text = "{";
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
        if (text.size() > 1)
            text += ',';
        text += writeJson(Json(key));
        text += ':';
        // Only the value is blanked. The key stays, so a chat is still recognised by its key,
        // while a player who types a protocol phrase cannot turn the chat into another kind of
        // message.
        text += isFree(key) ? QByteArray("null") : writeJson(value);
    }
    return text + '}';
}

/// A message, and the text in which its phrases are looked for.
class Message {
public:
    // The JSON is held by reference and must outlive the `Message`; the tested text is a copy of
    // its own.
    Message(const Json& json, const QByteArray& written) : json_(json), tested_(testedText(json, written)) {}

    bool mentions(const Phrase& phrase) const {
        return hasPhrase(std::string_view(tested_.data(), tested_.size()), phrase);
    }
    const Json& operator[](const char* key) const { return member(json_, key); }
    int integer(const char* key) const { return needed(asInt((*this)[key])); }
    QString text(const char* key) const { return needed(asText((*this)[key])); }

private:
    const Json& json_;
    QByteArray tested_;
};

std::vector<PlayerRecords> readRecords(const Message& message) {
    const Json& entries = message[wire::gameResultObject];
    // Absent records are no array, so they too make the whole message malformed. Callers for which
    // records are optional must test for them first.
    if (!entries.is_array() || entries.size() > wire::maxSeats)
        throw Malformed();
    // The names measured as the program is built.
    constexpr auto pawnKeys = [] {
        std::array<std::string_view, wire::pawnsPerSeat> keys{};
        std::ranges::copy(wire::pawnPositions, keys.begin());
        return keys;
    }();
    std::vector<PlayerRecords> records;
    records.reserve(entries.size());
    for (const Json& entry : entries) {
        const Json& id = member(entry, wire::playerId);
        // An unused seat is skipped, so the result can be shorter than the list and its index is
        // not a seat number. Any other id that is not an integer ends the reading.
        if (id.is_string() &&
            (id.get_ref<const std::string&>() == wire::noSeat || id.get_ref<const std::string&>().empty()))
            continue;
        PlayerRecords& record = records.emplace_back(PlayerRecords{needed(asInt(id))});
        for (int pawn = 0; pawn < wire::pawnsPerSeat; ++pawn)
            record.pawnPositions[pawn] = needed(asPosition(member(entry, pawnKeys[pawn])));
    }
    return records;
}

SeatIds readSeatIds(const Message& message) {
    SeatIds ids;
    // An id of 0 marks an empty place. A missing one passes the comparison, since an empty
    // optional differs from 0, but assigning it leaves the place empty as well.
    for (int seat = 0; seat < wire::maxSeats; ++seat)
        if (const auto id = asInt(message[wire::opponentIds[seat]]); id != 0)
            ids[seat] = id;
    return ids;
}

Move::Kind kindOf(const Message& message, int dice) {
    // The special codes come first because they settle the kind whatever the pawn id says.
    switch (dice) {
    case dice_code::playerRemoved:
        return Move::Kind::Removal;
    case dice_code::ready:
        return Move::Kind::Ready;
    case dice_code::result:
        return Move::Kind::Result;
    case dice_code::turnOver:
    case dice_code::turnMissed:
        return Move::Kind::HandOver;
    }
    const auto pawn = asInt(message[wire::pawnId]);
    if (message.mentions(wire::opponentPawnId) || dice == dice_code::livesReply || !pawn)
        return Move::Kind::Other;
    // Dice 4 with pawn 0 is a roll of 4; dice 4 with pawn 3 moves the third pawn.
    return pawn == 0 ? Move::Kind::Roll : Move::Kind::PawnMove;
}

Move readMove(const Message& message) {
    Move move{.from = message.integer(wire::from),
              .dice = message.integer(wire::dice),
              .life = asText(message[wire::life]).value_or(QString()),
              .gameStatus = asText(message[wire::gameStatus])};
    move.kind = kindOf(message, move.dice);
    // A removal carries the removed player's id in the pawn's member, so it must not go through
    // the pawn's range check.
    if (move.kind == Move::Kind::Removal)
        move.removedId = message.integer(wire::pawnId);
    if (move.kind == Move::Kind::PawnMove) {
        move.dice = within(move.dice, 1, longestMove);
        // Pawns are numbered from 1 on the wire and from 0 here: pawn 3 becomes index 2. A
        // negative number also arrives here as a `PawnMove` and is rejected.
        move.pawnIndex = within(message.integer(wire::pawnId), 1, wire::pawnsPerSeat) - 1;
    }
    // A roll must bring records. The other kinds may leave them out, but if they are present they
    // must be sound, or the whole move is dropped.
    if (move.kind == Move::Kind::Roll || !message[wire::gameResultObject].is_null())
        move.records = readRecords(message);
    return move;
}

/// The messages whose "matchId" means nothing.
std::optional<Content> readNotice(const Message& message) {
    // Either phrase makes a reconnection; it counts as self-made only when `wire::reconnected` is
    // absent.
    if (message.mentions(wire::reconnected) || message.mentions(wire::userReconnected))
        return Reconnection{asInt(message[wire::from]), readRecords(message),
                            !message.mentions(wire::reconnected)};
    // Gifts travel in the same member as chat, so they must be tested before it. The marker is
    // sought in the member itself because the tested text has null there.
    if (asText(message[wire::message]).value_or(QString()).startsWith(wire::giftMarker))
        return Gift{message.text(wire::message), message.integer(wire::from)};
    if (message.mentions(wire::livesRequestMarker))
        return LivesRequest{};
    if (message.mentions(wire::clientTooOld))
        return ClientTooOld{};
    if (message.mentions(wire::areYouConnected) || message.mentions(wire::youAreReconnected))
        return Ignored{};
    if (message.mentions(wire::betOfTheGame))
        return RoomBet{within(message.integer(wire::bettingPrize), 0, maxBet)};
    if (message.mentions(wire::message))
        return Chat{message.text(wire::message), message.integer(wire::from)};
    if (message.mentions(wire::opponentLeft))
        return OpponentLeft{message.integer(wire::opponentId)};
    if (message.mentions(wire::noSuchRoom))
        return RoomNotFound{};
    return std::nullopt;
}

Content readProgress(const Message& message, const QString& text) {
    if (message.mentions(wire::connected))
        return LoggedIn{};
    if (message.mentions(wire::firstUser))
        return FirstUser{};
    // A waiting message that does not mention the first seat's key has no seats to show and is
    // ignored.
    if (message.mentions(wire::waitingForOpponent))
        return message.mentions(wire::opponentIds[0]) ? Content(Waiting{readSeatIds(message)}) : Ignored{};
    if (message.mentions(wire::noOpponentFound))
        return Ignored{};
    if (message.mentions(wire::BroadcastBy))
        return Broadcast{message.text(wire::msg), text};
    if (message.mentions(wire::matchStarts))
        return MatchStarts{readSeatIds(message)};
    if (message.mentions(wire::allPlayersReady))
        return AllReady{message.integer(wire::StartWithPlayer)};
    // Tested last, so a message that also holds an earlier phrase is not read as a move.
    if (message.mentions(wire::dice))
        return readMove(message);
    return Ignored{};
}

} // namespace

// The handler covers the whole body, so a failure at any depth discards what was read so far. The
// empty result holds `Ignored`, the first alternative of `Content`.
Received read(const Json& json, const QString& text, const QByteArray& written) try {
    const Message message(json, written);
    // A notice returns before the match id is looked at, so its `matchId` stays empty.
    if (auto notice = readNotice(message))
        return {std::move(*notice)};
    Received received{readProgress(message, text)};
    // The id is optional, but one that is mentioned and is not text makes the entire message
    // `Ignored`.
    if (message.mentions(wire::matchId))
        received.matchId = message.text(wire::matchId);
    return received;
} catch (const Malformed&) {
    return {};
}

Received read(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    bool isAsWritten = false;
    const std::optional<Json> json = parseJson(utf8, isAsWritten);
    // The bytes are passed on only if the parser reports them to be just what writing the JSON
    // would give; otherwise the phrases are sought in a freshly written text.
    return json ? read(*json, text, isAsWritten ? utf8 : QByteArray()) : Received();
}

Arrival::Arrival(QString text) : text_(std::move(text)) {
    // Taken from the member, since the parameter has been moved from by now.
    QByteArray utf8 = text_.toUtf8();
    bool isAsWritten = false;
    if (std::optional<Json> json = parseJson(utf8, isAsWritten)) {
        json_ = std::move(*json);
        isJson_ = true;
        if (isAsWritten)
            written_ = std::move(utf8);
    }
}

const Received& Arrival::reading() const {
    // The first call fills the cache even though the method is const. Later calls return the same
    // object, which lives as long as the `Arrival`.
    if (!reading_)
        reading_ = isJson_ ? read(json_, text_, written_) : Received();
    return *reading_;
}

std::optional<int> asPosition(const Json& value) {
    const auto position = asInt(value);
    // An empty optional compares less than 0, so a value that is no integer fails the first test
    // and comes back as nothing.
    return position >= 0 && position <= homePosition ? position : std::nullopt;
}

std::optional<int> asPosition(const QString& text) {
    const auto position = parseInt(text);
    return position >= 0 && position <= homePosition ? position : std::nullopt;
}

std::vector<int> winnersOf(const std::vector<PlayerRecords>& records) {
    std::vector<int> ids;
    // Winners come in the order of the records. Positions 57, 57, 57, 56 do not count: all four
    // must be 57.
    for (const PlayerRecords& record : records)
        if (std::ranges::count(record.pawnPositions, homePosition) == wire::pawnsPerSeat)
            ids.push_back(record.id);
    return ids;
}

} // namespace msg
