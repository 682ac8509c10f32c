/*
 * Registers a walk of the menu's windows, closing each before the next is opened.
 */
#include "tour.hpp"

namespace {

const Area menu("menu", [](Tour& tour) {
    tour.reachMenu();
    tour.advance(30s);
    tour.shoot("home");
    tour.back();
    tour.shoot("exit");
    // Closes the exit question that the first back raised.
    tour.back();
    tour.open("btnSettings", "settings");
    tour.open("btnRules", "rules");
    tour.tap("btnBack");
    tour.open("btnSupport", "support");
    tour.tap("btnClose");
    tour.open("btnCredits", "credits");
    tour.tap("btnClose");
    tour.open("btnAbout", "about");
});

} // namespace
