#include "tour.hpp"

namespace {

const Area moreGames("more-games", [](Tour& tour) {
    tour.reachMenu();
    // The button is hidden until the menu's second visit.
    tour.world().scenes().load(scene::MainMenu);
    tour.advance(1s);
    tour.reachMenu();
    tour.open("MoreGamesButton", "carousel");
    tour.open("btnRight", "next-game");
});

} // namespace
