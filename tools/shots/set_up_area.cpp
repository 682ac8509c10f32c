/*
 * Registers a walk through the set-up screens for computer and local matches, the local one with
 * each number of players.
 */
#include "tour.hpp"

namespace {

const Area setUp("set-up", [](Tour& tour) {
    tour.reachMenu();
    tour.open("btnComputer", "computer");
    tour.open("btnMode", "board-style");
    tour.tap("btnFancy");
    tour.tap("btnBack");
    tour.open("btnLocal", "two-players");
    tour.open("btnPlayers3", "three-players");
    tour.open("btnPlayers4", "four-players");
});

} // namespace
