// Each line is a text that the player 1 receives, from the match server's socket or as the payload of a room
// event. It goes through what a received text meets before it touches the lobby or a board: reading, the
// rules of the room's events, and the dispatcher's bookkeeping of leavers and winners. No client, board or
// `World` is made, so that a run tries thousands of inputs a second; board_fuzz takes texts to a board.
//
// Beyond crashes it checks that reading throws nothing, that a text reads the same once its JSON is written
// again, that what is read reads the same once it is written back in the protocol's words, and that values
// and lists stay within their bounds.

#include "online/transport/messages/dispatch_rules.hpp"
#include "online/transport/messages/event_rules.hpp"
#include "online/transport/messages/json_texts.hpp"
#include "online/transport/messages/wire_words.hpp"
#include "online/transport/photon_controller.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <set>
#include <typeinfo>

namespace {

constexpr int ownId = 1;
constexpr int homePosition = 57;

[[noreturn]] void fail(const QString& what, const QString& text) {
    std::cerr << what.toStdString() << "\nText: " << text.toStdString() << '\n';
    std::abort();
}

void require(bool holds, const char* what, const QString& text) {
    if (!holds)
        fail(what, text);
}

QString seatIds(const msg::SeatIds& ids) {
    QStringList shown;
    for (const auto& id : ids)
        shown.append(id ? QString::number(*id) : "-");
    return shown.join(',');
}

QString records(const std::vector<PlayerRecords>& all) {
    QStringList shown;
    for (const PlayerRecords& record : all) {
        QStringList positions;
        for (const int position : record.pawnPositions)
            positions.append(QString::number(position));
        shown.append(QString::number(record.id) + ":" + positions.join(','));
    }
    return shown.join(';');
}

/// Everything that was read, for comparing two readings.
QString describe(const msg::Received& received) {
    const QString content = std::visit(
        [](const auto& c) -> QString {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, msg::Reconnection>)
                return QString("Reconnection %1 %2 %3")
                    .arg(c.from ? QString::number(*c.from) : "-", records(c.records))
                    .arg(c.isSelfMade);
            else if constexpr (std::is_same_v<T, msg::Gift> || std::is_same_v<T, msg::Chat>)
                return QString("Said %1 %2").arg(c.text).arg(c.from);
            else if constexpr (std::is_same_v<T, msg::RoomBet>)
                return QString("RoomBet %1").arg(c.bet);
            else if constexpr (std::is_same_v<T, msg::OpponentLeft>)
                return QString("OpponentLeft %1").arg(c.id);
            else if constexpr (std::is_same_v<T, msg::Waiting>)
                return "Waiting " + seatIds(c.ids);
            else if constexpr (std::is_same_v<T, msg::MatchStarts>)
                return "MatchStarts " + seatIds(c.ids);
            else if constexpr (std::is_same_v<T, msg::Broadcast>)
                // The whole text is kept as it came.
                return "Broadcast " + c.subject;
            else if constexpr (std::is_same_v<T, msg::AllReady>)
                return QString("AllReady %1").arg(c.firstMover);
            else if constexpr (std::is_same_v<T, msg::Move>)
                return QString("Move %1 %2 %3 %4 %5 [%6] %7 %8")
                    .arg(static_cast<int>(c.kind))
                    .arg(c.from)
                    .arg(c.dice)
                    .arg(c.pawnIndex)
                    .arg(c.removedId)
                    .arg(c.life, c.gameStatus ? "=" + *c.gameStatus : "-", records(c.records));
            else
                return QString("Kind %1").arg(typeid(T).name());
        },
        received.content);
    return content + " in " + received.matchId.value_or("-");
}

Json recordsJson(const std::vector<PlayerRecords>& all) {
    Json entries = Json::array();
    for (const PlayerRecords& record : all) {
        Json entry{{wire::playerId, QString::number(record.id)}};
        for (int pawn = 0; pawn < wire::pawnsPerSeat; ++pawn)
            entry[wire::pawnPositions[pawn]] = record.pawnPositions[pawn];
        entries.push_back(entry);
    }
    return entries;
}

Json seatsJson(const msg::SeatIds& ids) {
    Json json = Json::object();
    for (int seat = 0; seat < wire::maxSeats; ++seat)
        json[wire::opponentIds[seat]] = ids[seat] ? QString::number(*ids[seat]) : QString(wire::noSeat);
    return json;
}

/// What was read, written again in the protocol's own words; nothing for kinds that are not written here.
std::optional<Json> writtenBack(const msg::Content& content) {
    using Kind = msg::Move::Kind;
    if (const auto* move = std::get_if<msg::Move>(&content)) {
        Json json{{wire::dice, QString::number(move->dice)}, {wire::from, QString::number(move->from)}};
        if (move->kind == Kind::Removal)
            json[wire::pawnId] = QString::number(move->removedId);
        else if (move->kind == Kind::Roll)
            json[wire::pawnId] = "0";
        else if (move->kind == Kind::PawnMove)
            json[wire::pawnId] = QString::number(move->pawnIndex + 1);
        json[wire::life] = move->life;
        if (move->gameStatus)
            json[wire::gameStatus] = *move->gameStatus;
        if (move->kind == Kind::Roll || !move->records.empty())
            json[wire::gameResultObject] = recordsJson(move->records);
        return json;
    }
    if (const auto* state = std::get_if<msg::Reconnection>(&content)) {
        Json json{{wire::msg, state->isSelfMade ? wire::userReconnected : wire::reconnected},
                  {wire::gameResultObject, recordsJson(state->records)}};
        if (state->from)
            json[wire::from] = *state->from;
        return json;
    }
    if (const auto* start = std::get_if<msg::MatchStarts>(&content)) {
        Json json{{wire::status, wire::matchStarts}};
        json.update(seatsJson(start->ids));
        return json;
    }
    if (const auto* left = std::get_if<msg::OpponentLeft>(&content))
        return Json{{wire::msg, wire::opponentLeft}, {wire::opponentId, QString::number(left->id)}};
    if (const auto* bet = std::get_if<msg::RoomBet>(&content))
        return Json{{wire::msg, wire::betOfTheGame}, {wire::bettingPrize, QString::number(bet->bet)}};
    if (const auto* ready = std::get_if<msg::AllReady>(&content))
        return Json{{wire::status, wire::allPlayersReady}, {wire::StartWithPlayer, ready->firstMover}};
    return std::nullopt;
}

void checkRecords(const std::vector<PlayerRecords>& all, const QString& text) {
    require(all.size() <= wire::maxSeats, "more records than seats", text);
    for (const PlayerRecords& record : all)
        for (const int position : record.pawnPositions)
            require(position >= 0 && position <= homePosition, "a position off the track", text);
}

void checkValues(const msg::Content& content, const QString& text) {
    if (const auto* move = std::get_if<msg::Move>(&content)) {
        checkRecords(move->records, text);
        if (move->kind == msg::Move::Kind::PawnMove) {
            require(move->dice >= 1 && move->dice <= 6, "a move of no die's distance", text);
            require(move->pawnIndex >= 0 && move->pawnIndex < wire::pawnsPerSeat, "no such pawn", text);
        }
    }
    if (const auto* state = std::get_if<msg::Reconnection>(&content))
        checkRecords(state->records, text);
    if (const auto* bet = std::get_if<msg::RoomBet>(&content))
        require(bet->bet >= 0 && bet->bet <= 1'000'000, "a bet out of range", text);
}

msg::Received readChecked(const QString& text) try {
    return msg::read(text);
} catch (const std::exception& error) {
    fail(QString("reading threw: ") + error.what(), text);
}

void checkPlaces(const msg::SeatIds& places, const QString& text) {
    for (int seats = 2; seats <= wire::maxSeats; ++seats) {
        const std::vector<int> ids = dispatch::takenPlaces(places, seats);
        require(std::ssize(ids) <= seats, "more places than seats", text);
        for (std::size_t seat = 0; seat < ids.size(); ++seat)
            require(places[seat] == ids[seat], "places out of their order", text);
    }
}

/// A room of four as the player 1 sees it: the master 2, the player 3 who has left, and a bot.
RoomView room() {
    RoomView view{.maxPlayers = 4, .masterActor = 2, .localActor = 1};
    view.players[1] = {.actorNumber = 1, .nick = "1"};
    view.players[2] = {.actorNumber = 2, .nick = "2"};
    view.players[3] = {.actorNumber = 3, .nick = "3", .isInactive = true};
    view.players[4] = {.actorNumber = 4, .nick = "-300", .isLocalOnly = true};
    return view;
}

/// The payload of a room event, with a code and a sender that the line's place chooses.
void checkEvent(const QString& text, const Json& payload, int line) {
    static const RoomView view = room();
    constexpr int codes = PhotonController::BROADCAST_MESSAGE;
    if (!payload.is_object())
        return;
    const RoomEvent event{.code = line % codes + 1,
                          .payload = text,
                          .senderActor = line / codes % 5,
                          .isFromMaster = line / codes % 5 == view.masterActor};
    try {
        isEntitled(event, msg::Arrival(text, payload), view, line % 2 == 0);
    } catch (const std::exception& error) {
        fail(QString("the rules of events threw: ") + error.what(), text);
    }
}

} // namespace

/// Each input allocates far less than this quarantine, so a use after a free within an input is still caught;
/// the full quarantine and the deep allocation stacks of the defaults would take more time than the target.
/// Reading ends a malformed text with a throw, and with returns checked each throw has the sanitiser sweep
/// every fake stack frame: that alone took half of the time.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16:malloc_context_size=8:detect_stack_use_after_return=0";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // A few texts an input, unless the command line says otherwise: the reading dominates, and longer inputs
    // would try fewer sequences a second.
    static std::vector<char*> arguments(*argv, *argv + *argc);
    static char fewTexts[] = "-max_len=512";
    arguments.insert(arguments.begin() + 1, fewTexts);
    *argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::deque<int> leftPlayerIds;
    std::vector<int> wonPlayerIds;
    std::set<int> winners;
    int line = 0;
    for (const QByteArray& utf8 : input.split('\n')) {
        const QString text = QString::fromUtf8(utf8);
        const msg::Received received = readChecked(text);
        const QString reading = describe(received);
        checkValues(received.content, text);

        const std::optional<Json> json = parseJson(text);
        if (json)
            if (const QString again = describe(readChecked(jsonText(*json))); again != reading)
                fail("it reads otherwise once its JSON is written again: " + reading + " / " + again, text);
        if (auto back = writtenBack(received.content)) {
            if (received.matchId)
                (*back)[wire::matchId] = *received.matchId;
            const QString written = jsonText(*back);
            if (const QString again = describe(readChecked(written)); again != reading)
                fail("it reads otherwise once written back: " + reading + " / " + again + " from " + written,
                     text);
        }
        if (const auto* start = std::get_if<msg::MatchStarts>(&received.content))
            checkPlaces(start->ids, text);
        if (const auto* waiting = std::get_if<msg::Waiting>(&received.content))
            checkPlaces(waiting->ids, text);

        checkEvent(text, json.value_or(Json()), line++);

        const auto* move = std::get_if<msg::Move>(&received.content);
        const std::vector<int> named = move ? msg::winnersOf(move->records) : std::vector<int>();
        winners.insert(named.begin(), named.end());
        const bool hasWinner =
            dispatch::rememberDepartures(received.content, text, ownId, leftPlayerIds, wonPlayerIds);
        require(hasWinner == !named.empty(), "a winner missed or made up", text);
        require(leftPlayerIds.size() <= dispatch::maxRememberedLeavers, "too many leavers kept", text);
        require(std::set(leftPlayerIds.begin(), leftPlayerIds.end()).size() == leftPlayerIds.size(),
                "a leaver kept twice", text);
        require(wonPlayerIds.size() <= wire::maxSeats, "more winners than seats", text);
        require(std::set(wonPlayerIds.begin(), wonPlayerIds.end()).size() == wonPlayerIds.size(),
                "a winner kept twice", text);
        require(std::ranges::all_of(wonPlayerIds, [&](int id) { return winners.contains(id); }),
                "a winner that no result named", text);
        require(wonPlayerIds.size() == std::min(winners.size(), std::size_t{wire::maxSeats}),
                "a winner forgotten", text);
    }
    return 0;
}
