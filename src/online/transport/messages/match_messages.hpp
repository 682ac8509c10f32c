#pragma once

#include "app_state/match_records.hpp"
#include "engine/json.hpp"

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
/// The same for a text that is already parsed: `json` is what `text` holds. `written`, unless empty, is what
/// writing `json` gives.
Received read(const Json& json, const QString& text, const QByteArray& written = {});

/// A received text, parsed once where it came in and handed on as it is. What it says is read when it is
/// first asked for, and only once.
class Arrival {
public:
    /// `written`, unless empty, is what writing `json` gives, which saves writing it again to read it.
    Arrival(QString text, Json json, QByteArray written = {})
        : text_(std::move(text)), json_(std::move(json)), written_(std::move(written)), isJson_(true) {}
    /// Parses the text; one that is not JSON reads as `Ignored`.
    explicit Arrival(QString text);

    const QString& text() const { return text_; }
    /// Null for a text that is not JSON.
    const Json& json() const { return json_; }
    const Received& reading() const;

private:
    QString text_;
    Json json_;
    QByteArray written_;
    bool isJson_ = false;
    mutable std::optional<Received> reading_;
};

/// The position of a pawn, from 0 (yard) to 57 (home); nothing for any other value.
std::optional<int> asPosition(const Json& value);
/// The same for a text, as it reads in a string.
std::optional<int> asPosition(const QString& text);

/// The players whose four pawns are all home.
std::vector<int> winnersOf(const std::vector<PlayerRecords>& records);

} // namespace msg
