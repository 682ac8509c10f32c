/*
 * Sends a second person after the other client's searches and brings them home again. The caller
 * repeats keepCompany, which answers a search at most once; hostRoom starts an outing of their
 * own. Either way setOut begins a chain of glances on the simulation's clock, which ends when the
 * visitor is home.
 */
#include "companion.hpp"

#include "harness/lobby_taps.hpp"
#include "online/lobby/online_entry.hpp"

Visitor& Companion::visitor() {
    if (!visitor_)
        visitor_.emplace(run_.clientOptions(1, &other_.simulation()), run_.seedFor(3));
    return *visitor_;
}

// Not a mere question: a visitor who is out is told to quit, and counts as free only if that
// already brought them home.
bool Companion::isFree() {
    if (!visitor().isHome())
        visitor().quit();
    return visitor().isHome();
}

void Companion::keepCompany() {
    const OnlineEntry* entry = other_.world().find<OnlineEntry>();
    if (!entry || !isShowing(entry->onlinePlayerSearchingScreen)) {
        hasSeenSearch_ = false;
        return;
    }
    const GameControler& wish = *other_.world().find<GameControler>();
    Meeting meeting{.isAmongFriends = wish.gameMode == GameMode::PLAY_WITH_FRIEND,
                    .players = wish.totalPlayersCount};
    // A friends' room can be joined only once its code is shown. Until then hasSeenSearch_ stays
    // false, so the next call tries again.
    if (hasSeenSearch_ ||
        (meeting.isAmongFriends && (entry->isJoiningRoom || !other_.shows(lobby_taps::shownCode))))
        return;
    if (meeting.isAmongFriends)
        meeting.roomCode = other_.text(lobby_taps::shownCode);
    // Set before the draw, so a search that is passed over is not drawn for again.
    hasSeenSearch_ = true;
    if (random_.range(0, 4) > 0 && isFree())
        setOut(meeting, false);
}

void Companion::hostRoom() {
    if (isFree())
        setOut({.isAmongFriends = true, .players = random_.range(2, 4), .humans = 2}, true);
}

void Companion::setOut(const Meeting& meeting, bool isHost) {
    meeting_ = meeting;
    visitor().setOut(meeting_, isHost);
    // They leave after 20 to 240 seconds, whatever the game has come to by then.
    leavingTime_ = other_.simulation().clock().now() + toTicks(Seconds(random_.real(20, 240)));
    glance();
}

void Companion::glance() {
    Clock& clock = other_.simulation().clock();
    // Past that time quit is repeated at each glance until they are home.
    if (clock.now() >= leavingTime_)
        visitor().quit();
    visitor().glance();
    if (!visitor().isHome())
        nextGlance_ = clock.callAfter(300ms, [this] { glance(); });
}

void Companion::check() {
    if (visitor_)
        requireNoErrors(visitor_->client);
}
