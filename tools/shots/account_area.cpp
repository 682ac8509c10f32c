/*
 * Registers a walk that signs in, answers the question about previous data both ways, and ends
 * with a blocked account. The steps share one game and one server, so each builds on what the last
 * left behind.
 */
#include "server/server.hpp"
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

    // Only the preferences are emptied before the restart; the question is answered with yes here
    // and with no in the next round.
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
    tour.back();
    // The server must be up again before its database is changed.
    tour.simulation().server().start();
    tour.simulation().server().logic().database().run("UPDATE accounts SET is_blocked = 1 WHERE id = ?",
                                                      {appState().USER_ID});
    // The reward's upload is refused, and the refusal shows the block.
    tour.tap("FacebookLikeButton");
    tour.tap("btnClaim");
    tour.advance(2s);
    tour.shoot("blocked");
});

} // namespace
