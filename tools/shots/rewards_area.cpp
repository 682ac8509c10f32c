/*
 * Registers the walks through the rewards, the wheel, the store and the dice, and through the
 * records kept after a match. Both put the game into the needed state directly where waiting for
 * it would take long, then go on by taps. Windows are closed before the next is opened, since a
 * walk is one continuous game.
 */
#include "harness/simulated_person.hpp"
#include "meta/reminders/rate_us_manager.hpp"
#include "tour.hpp"

namespace {

const Area rewards("rewards", [](Tour& tour) {
    tour.reachMenu();
    // The bonus must be set before the window is raised on the next line.
    appState().dailyBonus = 100;
    EventManage::SharedInstance()->showDailyRewards(true);
    tour.shoot("daily");
    tour.open("doubleUpButton", "video");
    tour.tapWhenReady("btnClaim");
    tour.open("FacebookLikeButton", "like");
    tour.back();

    tour.open("btnSpin", "wheel");
    tour.tap("ButtonSpin");
    // Gives the wheel time to come to rest before its result is shot.
    tour.advance(6500ms);
    tour.shoot("wheel-result");
    tour.tap("btnCollect");
    tour.advance(2s);
    tour.shoot("wheel-waiting");
    tour.tap("btnwatchVideo");
    tour.advance(6s);
    tour.shoot("wheel-extra-spin");
    tour.back();

    tour.open("btnStore", "store");
    tour.tap("GetFreeCoin");
    tour.advance(6s);
    tour.shoot("free-coins");
    tour.tap("btnClaim");
    tour.tap("btnStore");
    tour.advance(1s);
    tour.open("wayWheel", "store-to-wheel");
    tour.back();
    tour.advance(1s);

    tour.open("btnInventory", "dice");
    tour.tap("dice1/BuyButton");
    // The second dice gets two videos and the fourth gets one. Each tap waits until its button is
    // ready, as the video before it may still be running.
    for (const char* video : {"dice2/AdButton", "dice2/AdButton", "dice4/AdButton"})
        tour.tapWhenReady(video);
    tour.advance(6s);
    tour.shoot("dice-unlocked");
});

const Area records("records", [](Tour& tour) {
    tour.reachMenu();
    // Raises the session count before the match, so that the request to rate the game comes up
    // after it.
    RateUsManager::instance().IncreaseSessionCount(3);
    tour.playComputer();
    // The function itself is the condition: its pointer counts as true once the board has made the
    // instance, which the next line uses.
    tour.advanceUntil(GameManager::SharedInstance);
    GameManager::SharedInstance()->CheatTowin = true;
    const SimulatedPerson person(tour, 1);
    tour.advanceUntil([&] { return tour.shows("RateUsPopup"); }, 1h);
    tour.shoot("rate-us");
    tour.tap("btnNotNow");
    tour.tap("btnMenu");
    tour.reachMenu();

    tour.open("btnStatistics", "statistics");
    tour.back();
    for (const auto& [control, name] :
         {std::pair("btnAchievements", "achievements"), {"btnLeaderboard", "scores"}}) {
        tour.tap(control);
        // These lists get three seconds instead of the one that open() allows.
        tour.advance(3s);
        tour.shoot(name);
        tour.back();
    }
});

} // namespace
