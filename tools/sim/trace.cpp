/*
 * Turns the events of one client's board into JSON lines on standard output, and keeps the
 * outcome, the ranks and the time of the last event for whoever asks. The constructor hooks
 * callbacks onto the MatchEvents of the client's world, and their details end up in write, which
 * stamps the time and prints if the run is traced. A start opens a match and an end closes it; the
 * destructor closes one that is still open.
 */
#include "trace.hpp"

#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "online/transport/web_socket_controller.hpp"

#include <iostream>

Trace::Trace(const Run& run, Client& client, int clientNumber)
    : run_(run), client_(client), clientNumber_(clientNumber), lastEvent_(client.simulation().clock().now()) {
    auto& events = client.world().local<MatchEvents>();
    events.started.subscribe(this, [this] { start(); });
    events.rolled.subscribe(this, [this](Colour seat, int face) {
        write("roll", {{"seat", nameOf(seat)}, {"face", face}});
    });
    events.moved.subscribe(this, [this](rules::PawnId pawn, int from, int to) {
        write("move", {{"seat", nameOf(pawn.seat)}, {"pawn", pawn.index}, {"from", from}, {"to", to}});
    });
    events.captured.subscribe(this, [this](rules::PawnId pawn) {
        write("capture", {{"seat", nameOf(pawn.seat)}, {"pawn", pawn.index}});
    });
    events.ended.subscribe(
        this, [this](MatchOutcome outcome, const std::vector<Colour>& ranks) { end(outcome, ranks); });
}

Trace::~Trace() {
    // The start time stays set after a match has ended, so it is the outcome that tells a closed
    // match from an open one. Without this test a finished match would get a second end line.
    if (!startTime_ || outcome_)
        return;
    client_.world().guard([this] { end(MatchOutcome::Quit, {}); });
}

void Trace::start() {
    startTime_ = client_.simulation().clock().now();
    // Clears the outcome of an earlier match, so that the destructor sees this one as open. The
    // old ranks stay readable until the next end replaces them.
    outcome_.reset();
    const GameManager& match = *GameManager::SharedInstance();
    Json details{{"seats", Json::array()},
                 {"seat", nullptr},
                 {"coins", appState().GetTotalCoins()},
                 {"computers", Json::array()},
                 {"bots", Json::array()}};
    for (const PlayersGroup* seat : match.seatsInPlay()) {
        details["seats"].push_back(nameOf(seat->colour()));
        // The seat stays null if no seat passes this test, and a later match would replace an
        // earlier one.
        if (seat->isOwn() || seat->isPlayersSeat())
            details["seat"] = nameOf(seat->colour());
        if (seat->isActiveComputer())
            details["computers"].push_back(nameOf(seat->colour()));
        if (seat->isBot)
            details["bots"].push_back(nameOf(seat->colour()));
    }
    if (match.isOnline()) {
        details["fee"] = appState().currentBatingPrice;
        // After a fault a client may land at another table: the room tells the tables of one run apart.
        details["room"] = WebSocketController::SharedInstance()->MATCH_ID.toStdString();
    } else {
        // What the menu handed over, from which the rules tell who moves first and whether the player's
        // pawns wait for the pawn hint.
        details["board"] = prefs().getString(pref::Board);
        details["pawnHint"] =
            pref::matchKind() == MatchKind::Computer && prefs().getInt(pref::TokenTuto) == 0;
    }
    write("start", details);
}

void Trace::end(MatchOutcome outcome, const std::vector<Colour>& ranks) {
    outcome_ = outcome;
    ranks_ = ranks;
    // The outcome and ranks are kept even when no start was seen, but there is then no time to
    // measure from, and no line is written.
    if (!startTime_)
        return;
    const Ticks now = client_.simulation().clock().now();
    // The enum's value picks the word, so the order here must follow that of MatchOutcome; at()
    // throws for a value beyond the three.
    Json details{
        {"outcome", std::array{"result", "quit", "disconnected"}.at(static_cast<std::size_t>(outcome))},
        {"ranks", Json::array()},
        {"coins", appState().GetTotalCoins()},
        {"seconds", std::round(Seconds(now - *startTime_).count() * 1000) / 1000}};
    for (const Colour colour : ranks)
        details["ranks"].push_back(nameOf(colour));
    write("end", details);
}

void Trace::write(const char* event, const Json& details) {
    // Stamped before the test below, because silence() must work in untraced runs too.
    lastEvent_ = client_.simulation().clock().now();
    if (!run_.isTraced)
        return;
    Json line{{"match", run_.match}, {"client", clientNumber_}, {"event", event}};
    line.update(details);
    std::cout << line << '\n';
}
