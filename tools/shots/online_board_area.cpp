/*
 * Registers walks over online boards, in which several clients sit at one OnlineTable and the
 * first one is mostly the one shot. The Tour plays no part in the match: it supplies the language,
 * the file names and the numbering.
 */
#include "app_state/pref_keys.hpp"
#include "harness/online_table.hpp"
#include "harness/simulated_person.hpp"
#include "tour.hpp"

namespace {

// Falls back to English when the tour has no language stored.
void speakLike(Tour& tour, World& world) {
    world.preferences().setString(
        pref::Language, tour.world().preferences().getString(pref::Language, Localisation::english));
}

// The table's clients are not the Tour, whose errors are collected elsewhere, so without this call
// theirs would go unreported. It throws for the first client that has some.
void rethrowErrors(OnlineTable& table) {
    for (int index = 0; index < table.humans(); ++index)
        if (const QStringList errors = table[index].takeErrors(); !errors.isEmpty())
            throw std::runtime_error(errors.join("; ").toStdString());
}

const Area tableForFour("board-for-four", [](Tour& tour) {
    OnlineTable table(4, 2, 1, [&](World& world) { speakLike(tour, world); });
    GameClient& own = table[0];
    // Does for this client what Tour::open does for the tour's own game, with a shorter wait.
    const auto open = [&](const QString& control, const QString& name) {
        own.tap(control);
        own.advance(700ms);
        tour.shoot(own, name);
    };
    SimulatedPerson person(own, 1);
    SimulatedPerson opponent(table[1], 2);
    own.advance(4min);
    table[1].tap("btnChat");
    open("btnGift", "gifts");
    table[1].tap("quick3");
    own.tap("cake");
    own.advance(2s);
    tour.shoot(own, "match");
    own.tap("btnChat");
    own.type("inputField", "Thanks! That six came at just the right moment.");
    open("btnSend", "chat");
    own.tap("btnClose");
    own.advance(1s);
    open("red/Profile_Button", "player");
    own.back();
    open("btnReport", "report");
    own.tap("btnClose");

    // With the opponent paused, its turn runs on and the waiting notice comes up. Only then is the
    // first client cut off, and its two stages are shot 4.5 and 24.5 seconds later.
    table[1].world().setPaused(true);
    own.advanceUntil([&] { return own.shows("Waiting_Time"); }, 5min);
    tour.shoot(own, "waiting");
    own.network().setReachable(false);
    own.advance(4500ms);
    tour.shoot(own, "reconnecting");
    own.advance(20s);
    tour.shoot(own, "connection-lost");
    rethrowErrors(table);
});

const Area tableForTwo("board-for-two", [](Tour& tour) {
    OnlineTable table(2, 2, 2, [&](World& world) { speakLike(tour, world); });
    // No SimulatedPerson sits at this table, so the turn is left to run down until the hurry
    // notice.
    table[0].advance(13s);
    tour.shoot(table[0], "hurry");
    table[1].tap("btnBack");
    table[1].tap("btnYes");
    table[0].advanceUntil([&] { return table[0].shows("leftMessagePanel"); });
    tour.shoot(table[0], "opponent-left");
    table[0].advance(3s);
    tour.shoot(table[0], "result");
    rethrowErrors(table);
});

} // namespace
