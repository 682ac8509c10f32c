/*
 * Registers the walk of a newly installed game from its splash to the arrival after the profile.
 * The game sets the order: each tap needs the screen that the one before it opened.
 */
#include "tour.hpp"

namespace {

const Area firstRun("first-run", [](Tour& tour) {
    tour.advance(900ms);
    tour.shoot("splash");
    tour.awaitMenuScene();
    // Moves the offered year back by fifteen before it is shot and chosen.
    for (int year = 0; year < 15; ++year)
        tour.tap("btnEarlier");
    tour.shoot("age-gate");
    tour.tap("btnSelectAge");
    tour.open("toggleCheck", "agreement");
    tour.open("btnPrivacy", "document");
    tour.tap("btnBack");
    tour.open("btnLicence", "licence");
    tour.tap("btnBack");
    tour.open("btnAccept", "login");
    tour.open("btnSignIn", "sign-in");
    tour.back();
    tour.advance(1s);
    tour.tap("btnGuest");
    tour.open("avatar7", "profile");
    tour.open("btnCountry", "countries");
    tour.tap("India");
    tour.open("btnContinue", "arrival");
});

} // namespace
