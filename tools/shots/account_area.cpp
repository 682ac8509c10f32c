#include "tour.hpp"

namespace {

const Area account("account", [](Tour& tour) {
    tour.reachMenu();
    tour.tap("btnProfile");
    tour.tap("btnlogin");
    tour.type("signInName", "Asha");
    tour.type("signInPassphrase", "a long passphrase");
    tour.tap("btnSubmitSignIn");
    tour.advance(2s);
    tour.shoot("signed-in");

    prefs().clear();
    tour.restart();
    tour.reachMenu();
    tour.shoot("previous-data");
    tour.tap("btnYes");
    tour.reachMenu();

    prefs().clear();
    tour.restart();
    tour.reachMenu();
    tour.tap("btnNo");
    tour.reachMenu();
    tour.shoot("started-afresh");

    tour.simulation().server().stop();
    tour.open("btnComputer", "server-down");
    tour.tap("btnOk");
    EventManage::SharedInstance()->showBlockPopUp(true);
    tour.shoot("blocked");
});

} // namespace
