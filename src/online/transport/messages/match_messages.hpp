#pragma once

#include "engine/json.hpp"
#include "match/app_state/match_records.hpp"

#include <variant>

/// What a received text can be, whichever transport brought it.
namespace msg {

/// Recognised or not, there is nothing to do.
struct Ignored {};

struct Reconnection {
    std::optional<int> from;
    std::vector<PlayerRecords> records;
    /// Built by the returning client from the room's record, and not by a match server.
    bool isSelfMade = false;
};

struct Gift {
    QString text;
    int from = 0;
};

struct LivesRequest {};
struct ClientTooOld {};

struct RoomBet {
    int bet = 0;
};

struct Chat {
    QString text;
    int from = 0;
};

struct OpponentLeft {
    int id = 0;
};

struct RoomNotFound {};
struct LoggedIn {};
struct FirstUser {};

/// By seat; nothing for an empty place.
using SeatIds = std::array<std::optional<int>, 4>;

struct Waiting {
    SeatIds ids;
};

struct Broadcast {
    QString subject;
    QString text; ///< The whole message.
};

struct MatchStarts {
    SeatIds ids;
};

struct AllReady {
    int firstMover = 0;
};

struct Move {
    enum class Kind { Removal, Ready, Result, HandOver, Roll, PawnMove, Other };

    Kind kind = Kind::Other;
    int from = 0;
    int dice = 0;
    int pawnIndex = 0; ///< 0 to 3, of a `PawnMove`.
    int removedId = 0; ///< Of a `Removal`.
    QString life;
    std::optional<QString> gameStatus;
    std::vector<PlayerRecords> records;
};

using Content =
    std::variant<Ignored, Reconnection, Gift, LivesRequest, ClientTooOld, RoomBet, Chat, OpponentLeft,
                 RoomNotFound, LoggedIn, FirstUser, Waiting, Broadcast, MatchStarts, AllReady, Move>;

struct Received {
    Content content;
    std::optional<QString> matchId;
};

/// Recognises a text by the protocol's phrases, in their fixed order. One that lacks a value, or holds one
/// out of range, is `Ignored`.
Received read(const QString& text);

/// The position of a pawn, from 0 (yard) to 57 (home); nothing for any other value.
std::optional<int> asPosition(const Json& value);

/// The players whose four pawns are all home.
std::vector<int> winnersOf(const std::vector<PlayerRecords>& records);

} // namespace msg
