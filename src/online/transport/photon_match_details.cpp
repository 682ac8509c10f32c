/*
 * Reads, writes and edits the match record that travels between the clients as one JSON text.
 * `written` puts the members in a fixed order, which `LaidOutRecord` reads straight from the
 * bytes, and `parse` turns to the general JSON reader for any other layout. A member added to the
 * record therefore has to be added to `written`, to `LaidOutRecord::read` and to `parse`, at the
 * same place in the first two. Seats and results are parallel arrays filled with marker texts
 * where no nick stands, while pawn positions are kept by nick and not by seat.
 */
#include "online/transport/photon_match_details.hpp"

#include "match/rules/board.hpp"
#include "online/transport/messages/json_texts.hpp"
#include "online/transport/messages/plain_json_writer.hpp"
#include "shared/json_reader.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

// `IsRankedAsLeaver` compares positions as text with this one, so they must be written as plain
// decimal numbers.
const QString homeText = QString::number(rules::home);

/// Reads a record laid out as `toText` writes it, with plain ASCII strings, without building its tree: every
/// client reads the record after each move. It gives up on anything else, and leaves that to the JSON
/// reader, so whatever it reads, that reader would have read the same.
class LaidOutRecord {
public:
    explicit LaidOutRecord(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    std::optional<PhotonMatchDetails> read() {
        PhotonMatchDetails details;
        bool isRead = take("{") && integer(wire::bettingPrize, details.bettingPrize) && take(",") &&
                      integer(wire::gameType, details.gameType) && take(",") && text("id", details.id);
        // `written` puts all users before all winners, hence two loops. The JSON reader in `parse`
        // finds members by name and gets by with one.
        for (int seat = 0; seat < wire::maxSeats && isRead; ++seat)
            isRead = take(",") && text(wire::users[seat], details.users[seat]);
        for (int seat = 0; seat < wire::maxSeats && isRead; ++seat)
            isRead = take(",") && text(wire::winners[seat], details.winners[seat]);
        isRead = isRead && take(",") && text(wire::gameStatus, details.gameStatus) && take(",") &&
                 boolean("isBot", details.isBot) && take(",") && integer("botCount", details.botCount) &&
                 take(",") && boolean("isFull", details.isFull) && take(",") &&
                 boolean("isOver", details.isOver) && take(",") && key("gameData") && gameData(details) &&
                 take("}") && at_ == end_;
        // A record that failed halfway is thrown away, never handed out with some of its members
        // filled. Bytes after the closing brace make it fail as well.
        return isRead ? std::optional(std::move(details)) : std::nullopt;
    }

private:
    // The words are known where these are called, so that each comes down to a few compares once inlined.
    [[gnu::always_inline]] bool take(std::string_view word) {
        // The length is tested first, so that the compare cannot run past the end. On a mismatch
        // the position stays put, which lets `boolean` try one word after the other.
        if (static_cast<std::size_t>(end_ - at_) < word.size() ||
            std::memcmp(at_, word.data(), word.size()) != 0)
            return false;
        at_ += word.size();
        return true;
    }

    // A failure halfway leaves the position moved on, which is of no consequence, as one failed
    // step ends the whole quick read.
    [[gnu::always_inline]] bool key(std::string_view name) { return take("\"") && take(name) && take("\":"); }

    /// Printable ASCII without escapes.
    bool string(QString& value) {
        if (!take("\""))
            return false;
        const char* start = at_;
        // A nick such as "Zoë" stops the loop at the byte 0xC3, which is no quote, so the record
        // goes to the JSON reader. The casts keep the comparisons the same whether a plain char is
        // signed or not.
        while (at_ != end_ && *at_ != '"' && *at_ != '\\' && static_cast<unsigned char>(*at_) >= 0x20 &&
               static_cast<unsigned char>(*at_) < 0x80)
            ++at_;
        if (at_ == end_ || *at_ != '"')
            return false;
        // Only ASCII bytes get this far, and for these Latin-1 and UTF-8 agree.
        value = QString::fromLatin1(start, at_ - start);
        ++at_;
        return true;
    }

    bool text(std::string_view name, QString& value) { return key(name) && string(value); }

    /// Up to nine digits, which any int holds, and no fraction or exponent.
    bool integer(std::string_view name, int& value) {
        if (!key(name))
            return false;
        const bool isNegative = take("-");
        const std::optional<std::int64_t> digits = json_reading::takeWholeDigits(at_, end_, 9);
        if (!digits)
            return false;
        value = static_cast<int>(*digits);
        if (isNegative)
            value = -value;
        return true;
    }

    bool boolean(std::string_view name, bool& value) {
        if (!key(name))
            return false;
        // For "false" the first attempt fails, which sets the value to false, and the second only
        // confirms that the word is there.
        value = take("true");
        return value || take("false");
    }

    /// A later duplicate replaces the earlier one, as in the tree.
    bool gameData(PhotonMatchDetails& details) {
        if (!take("{"))
            return false;
        if (take("}"))
            return true;
        // The empty object was dealt with above, so at least one pair must follow. A comma calls
        // for another pair, which makes a trailing comma fail, as it does in JSON.
        do {
            QString nick;
            QString positions;
            if (!string(nick) || !take(":") || !string(positions))
                return false;
            details.gameData.insert_or_assign(std::move(nick), std::move(positions));
        } while (take(","));
        return take("}");
    }

    const char* at_;
    const char* end_;
};

} // namespace

std::optional<PhotonMatchDetails> PhotonMatchDetails::parse(const QString& text) {
    // The view passed on points into these bytes, so they need a name that lives until the inner
    // call has returned.
    const QByteArray utf8 = text.toUtf8();
    return parse(std::string_view(utf8.data(), utf8.size()));
}

std::optional<PhotonMatchDetails> PhotonMatchDetails::parse(std::string_view utf8) try {
    // Any member can write the record, and every move sends it on at the mover's expense.
    constexpr std::size_t maxSize = 1536;
    // Counts bytes of UTF-8, not characters, and comes before any parsing: 1536 bytes are still
    // read, 1537 are refused.
    if (utf8.size() > maxSize)
        return std::nullopt;
    if (auto details = LaidOutRecord(utf8).read())
        return details;
    // Text that is not JSON becomes a null value, on which `at` throws. A missing member or one of
    // the wrong type throws too, so all of them end in the handler below as an empty result.
    const Json json = parseJson(QByteArray(utf8.data(), std::ssize(utf8))).value_or(Json());
    PhotonMatchDetails details;
    json.at(wire::bettingPrize).get_to(details.bettingPrize);
    json.at(wire::gameType).get_to(details.gameType);
    json.at("id").get_to(details.id);
    for (int seat = 0; seat < wire::maxSeats; ++seat) {
        json.at(wire::users[seat]).get_to(details.users[seat]);
        json.at(wire::winners[seat]).get_to(details.winners[seat]);
    }
    json.at(wire::gameStatus).get_to(details.gameStatus);
    json.at("isBot").get_to(details.isBot);
    json.at("botCount").get_to(details.botCount);
    json.at("isFull").get_to(details.isFull);
    json.at("isOver").get_to(details.isOver);
    for (const auto& [nick, positions] : json.at("gameData").items())
        details.gameData[QString::fromStdString(nick)] = positions.get<QString>();
    return details;
} catch (const Json::exception&) {
    return std::nullopt;
}

std::string PhotonMatchDetails::written() const {
    PlainJsonWriter out(400 + 40 * gameData.size());
    out.openObject();
    out.key(wire::bettingPrize);
    out.value(bettingPrize);
    out.key(wire::gameType);
    out.value(gameType);
    out.key("id");
    out.value(id);
    for (int seat = 0; seat < wire::maxSeats; ++seat) {
        out.key(wire::users[seat]);
        out.value(users[seat]);
    }
    for (int seat = 0; seat < wire::maxSeats; ++seat) {
        out.key(wire::winners[seat]);
        out.value(winners[seat]);
    }
    out.key(wire::gameStatus);
    out.value(gameStatus);
    out.key("isBot");
    out.boolean(isBot);
    out.key("botCount");
    out.value(botCount);
    out.key("isFull");
    out.boolean(isFull);
    out.key("isOver");
    out.boolean(isOver);
    out.key("gameData");
    out.openObject();
    for (const auto& [nick, positions] : gameData) {
        out.key(nick);
        out.value(positions);
    }
    out.closeObject();
    out.closeObject();
    return std::move(out).takeText();
}

/// Written by the master after every move.
QString PhotonMatchDetails::toText() const {
    return QString::fromStdString(written());
}

// The empty nick is ruled out first, so that a seat with an empty text does not pass for a player.
bool PhotonMatchDetails::IsPlayerPresent(const QString& nick) const {
    return !nick.isEmpty() && std::ranges::count(users, nick) > 0;
}

void PhotonMatchDetails::AddPlayer(int actorNumber, const QString& nick) {
    // With four seats, actor 1 gets index 0 and actor 3 index 2, while actors 4 and 9 both get
    // index 3, as does a number below 1. The later of two actors in the last seat replaces the
    // earlier one there.
    const int seat = actorNumber >= 1 && actorNumber < wire::maxSeats ? actorNumber - 1 : wire::maxSeats - 1;
    users[seat] = nick;
    winners[seat] = wire::openSeat;
    // Positions already recorded under this nick are kept; only a nick without any starts with its
    // pawns in the yard.
    gameData.try_emplace(nick, allPawnsInYard);
}

// The seat becomes open again and the positions go, but a result that the nick already holds stays
// in `winners`.
void PhotonMatchDetails::RemovePlayer(const QString& nick) {
    std::ranges::replace(users, nick, QString(wire::openSeat));
    gameData.erase(nick);
}

void PhotonMatchDetails::SetSeats(const QStringList& nicks) {
    for (int seat = 0; seat < wire::maxSeats; ++seat) {
        // `value` gives the fallback past the end of the list. Two nicks fill the first two seats
        // and open two results, and the remaining seats are marked as not in the match.
        users[seat] = nicks.value(seat, wire::noSeat);
        winners[seat] = seat < nicks.size() ? wire::openSeat : wire::noSeat;
    }
}

void PhotonMatchDetails::RankLast(const QString& nick) {
    // Searching from the back finds the worst result still open. With two open results the first
    // to leave gets the second place, and the next one the first. A nick without a seat, or one
    // that already has a result, changes nothing, so a repeated call does no more.
    const auto place = std::find(winners.rbegin(), winners.rend(), QString(wire::openSeat));
    if (IsPlayerPresent(nick) && place != winners.rend() && std::ranges::count(winners, nick) == 0)
        *place = nick;
}

bool PhotonMatchDetails::IsRankedAsLeaver(const QString& nick) const {
    if (!IsPlayerPresent(nick) || std::ranges::count(winners, nick) == 0)
        return false;
    // The text ends in a semicolon, whose empty last part is skipped: "0;0;0;0;" gives four
    // positions. A player without recorded positions gets that same text from `GetGameData`.
    const QStringList positions = GetGameData(nick).split(';', Qt::SkipEmptyParts);
    return positions.size() != rules::pawnsPerSeat ||
           !std::ranges::all_of(positions, [](const QString& position) { return position == homeText; });
}

QString PhotonMatchDetails::GetGameData(const QString& nick) const {
    const auto found = gameData.find(nick);
    return found == gameData.end() ? allPawnsInYard : found->second;
}

// A static inside a function is made at the first call, so even a record built during static
// initialisation finds its text ready.
const QString& PhotonMatchDetails::noSeatText() {
    static const QString text = QString::fromLatin1(wire::noSeat);
    return text;
}

const QString& PhotonMatchDetails::openSeatText() {
    static const QString text = QString::fromLatin1(wire::openSeat);
    return text;
}
