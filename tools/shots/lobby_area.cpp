/*
 * Registers the walks through the online lobby and the friends' lobby, including their refusals
 * and failures. Screens that depend on the server are awaited with shootWhenShown, while those
 * that a tap opens directly are shot after a fixed time.
 */
#include "app_state/pref_keys.hpp"
#include "harness/lobby_taps.hpp"
#include "tour.hpp"

namespace {

// The item may belong to another client, but the time is advanced through the tour. If the item
// does not come, the exception ends the whole area.
void shootWhenShown(Tour& tour, Client& client, const QString& item, const QString& name) {
    if (!tour.advanceUntil([&] { return client.shows(item); }))
        throw std::runtime_error("no " + item.toStdString() + " came");
    tour.shoot(client, name);
}

const Area onlineLobby("online-lobby", [](Tour& tour) {
    tour.reachMenu();
    tour.open("btnOnline", "set-up");
    tour.tap("ComputerScreen/blue");
    shootWhenShown(tour, tour, "Room1", "tables-for-two");
    tour.open("Room5", "not-enough-coins");
    tour.tap("notEnoughCoinPanel/btnOk");
    tour.open("Room1", "search-for-two");
    // Done while the search is running, so that it fails and shows its time-out.
    tour.network().breakSockets();
    shootWhenShown(tour, tour, "lblTimeOut", "search-failed");
    tour.advance(2s);

    // Takes only the first three taps of the way to a table, which leaves the choice of table
    // until its picture is taken.
    lobby_taps::walk(tour, lobby_taps::toTable(4).first(3));
    shootWhenShown(tour, tour, "Room1", "tables-for-four");
    tour.open("Room2", "search-for-four");
    tour.advance(31500ms);
    tour.shoot("match-found");
});

const Area friendsLobby("friends-lobby", [](Tour& tour) {
    tour.reachMenu();
    // The guest joins the tour's own simulation, so both meet on one server. Its language is
    // copied from the tour so that the pictures of both match.
    GameClient guest({.seed = 2, .simulation = &tour.simulation(), .launch = [&tour](World& world) {
                          world.preferences().setString(pref::Language, tour.world().texts().language());
                      }});
    guest.reachMenu();
    tour.open("btnFriends", "create");
    tour.open("btnJoin", "join");
    tour.open("btnJoinRoom", "no-code");
    tour.tap("ErrorMsgScreen/btnOk");
    tour.type(lobby_taps::codeField, "6142000000");
    tour.tap("btnJoinRoom");
    shootWhenShown(tour, tour, "MessagePopup", "no-such-room");
    tour.tap("MessagePopup/btnOk");

    lobby_taps::walk(tour, {"btnCreate", "btnPlayers3", "btnPlus", "btnCreateRoom"});
    // Going back raises the question about leaving. It is answered with no, because the guest
    // needs this room's code next.
    tour.back();
    tour.shoot("leave-room");
    tour.tap("comfirmationScreen/btnNo");
    shootWhenShown(tour, tour, lobby_taps::shownCode, "new-room");
    lobby_taps::joinRoom(guest, tour.text(lobby_taps::shownCode));
    tour.advance(8s);
    tour.shoot("host");
    tour.shoot(guest, "guest");
});

} // namespace
