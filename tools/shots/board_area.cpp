/*
 * Registers walks over the boards that need no online table: a match against the computer, a loss
 * in each colour, and a local match from which a player is removed. Each advances the game's time
 * to a wanted state and shoots it, with a SimulatedPerson taking part so that the match moves on
 * without scripted turns.
 */
#include "harness/simulated_person.hpp"
#include "tour.hpp"

#include <QImage>

namespace {

// Needs a match under way, since it goes through the GameManager. The hour is the limit on the
// wait for the result.
void playToResult(Tour& tour) {
    GameManager::SharedInstance()->CheatTowin = true;
    tour.advanceUntil([&] { return tour.shows("GameCompleteScreen"); }, 1h);
}

const Area computerBoard("computer", [](Tour& tour) {
    tour.reachMenu();
    tour.playComputer(4, Colour::Red);
    tour.advanceUntil([&] { return tour.shows("DiceTuto"); });
    tour.shoot("dice-hint");
    // Joins only after the dice hint has been shot, as a roll could take the hint away.
    SimulatedPerson person(tour, 1);
    tour.advanceUntil([&] { return tour.shows("TokenTuto"); }, 10min);
    tour.shoot("pawn-hint");
    tour.advance(4min);
    tour.advanceUntil([&] { return tour.canTap("pawn"); }, 5min);
    tour.shoot("match");
    tour.open("btnBack", "quit");
    tour.tap("btnNo");
    playToResult(tour);
    // The result takes its layout once drawn, and the achievement's toast then moves clear of its buttons.
    tour.screenshot();
    tour.advance(200ms);
    tour.shoot("result");
});

const Area computerLoss("computer-loss", [](Tour& tour) {
    for (const Colour colour : allColours) {
        tour.reachMenu();
        tour.playComputer(2, colour);
        // The instance is null until the board is there, and it is used right after this wait.
        tour.advanceUntil(
            [] { return GameManager::SharedInstance() && GameManager::SharedInstance()->seatInTurn(); });
        // Every seat but the person's gets three pawns on 57 and the last on 56, one step behind
        // them, so a rival is about to finish first.
        for (PlayersGroup* seat : GameManager::SharedInstance()->seatsInPlay())
            if (seat->colour() != colour)
                seat->validatePositions({.pawnPositions = {57, 57, 57, 56}});
        SimulatedPerson person(tour, 1);
        tour.advanceUntil([&] { return tour.shows("GameCompleteScreen"); }, 1h);
        tour.shoot(QString("result-") + nameOf(colour));
        tour.tap("btnMenu");
    }
});

const Area localBoard("local", [](Tour& tour) {
    tour.reachMenu();
    tour.playLocal(4, true);
    SimulatedPerson person(tour, 1);
    tour.advance(5min);
    tour.shoot("fancy-match");
    tour.open("btnPlayerRunAway", "remove-player");
    tour.open("Bg/green", "remove-question");
    tour.open("ExitPlayer/btnYes", "removed");
    // Three of the four players remain, so the first one home does not end the match and the badge
    // can be shot before the result.
    GameManager::SharedInstance()->CheatTowin = true;
    tour.advanceUntil([&] { return tour.shows("winBadge"); }, 1h);
    tour.shoot("first-home");
    playToResult(tour);
    tour.shoot("result");
});

} // namespace
