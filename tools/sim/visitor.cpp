/*
 * Plays one person who looks at the screen now and then and takes a small step. setOut plans the
 * taps for a meeting, and repeated calls of glance then act on the lobby, the board or the way
 * home, depending on the scene and on whether the visitor is leaving. The people of a match share
 * one Meeting, through which the host passes on the room code, their arrival and a cancellation.
 * Pauses are random and measured on the client's simulation clock.
 */
#include "visitor.hpp"

#include "harness/lobby_taps.hpp"
#include "match/view/screens/board_rotation_handller.hpp"
#include "online/transport/photon_controller.hpp"

// The visitor's own choices draw from seed + 1, apart from the player, who gets the seed itself.
Visitor::Visitor(ClientOptions options, std::uint64_t seed)
    : client(std::move(options)), player(client, seed), random_(seed + 1) {
    client.reachMenu();
    // The shortest delay is 5 to 80 ms and the longest one to four times that: 20 ms with a factor
    // of 3 gives a range of 20 to 60 ms.
    const Seconds least(random_.real(0.005, 0.08));
    client.network().setDelay(least, least * random_.real(1, 4));
}

void Visitor::setOut(Meeting& meeting, bool isHost) {
    // Only the address is kept, so the meeting must outlive the visitor's trip.
    meeting_ = &meeting;
    isHost_ = isHost;
    isHome_ = isLeaving_ = false;
    patienceEnd_.reset();
    if (client.canTap("MessagePopup/btnOk"))
        client.tap("MessagePopup/btnOk");
    if (!meeting.isAmongFriends)
        taps_ = lobby_taps::toTable(meeting.players, meeting.stake + 1, random_.pick(allColours));
    else
        taps_ = isHost ? lobby_taps::toNewRoom(meeting.players, meeting.stake) : lobby_taps::toFriendsRoom();
    thinkFor(0, 6);
}

void Visitor::thinkFor(double least, double most) {
    nextGlance_ = now() + toTicks(Seconds(random_.real(least, most)));
}

PlayersGroup* Visitor::liveSeat() {
    return ask([this]() -> PlayersGroup* {
        const GameManager* match = GameManager::SharedInstance();
        if (!match || !match->seatInTurn() || isShowing(match->waitingScreen) || match->isMatchOver() ||
            seesLostPanel() || isLeaving_)
            return nullptr;
        PlayersGroup* seat = match->GetPlayerGroup(appState().USER_ID);
        return seat && !seat->isOutOfMatch() ? seat : nullptr;
    });
}

bool Visitor::seesLostPanel() {
    const auto* board = client.world().find<BoardRotationHandller>();
    return board && isShowing(board->connectionLostPanel);
}

void Visitor::glance() {
    if (isHome_ || client.world().isPaused() || now() < nextGlance_)
        return;
    // Drawn before acting, so that a step may set a longer pause of its own.
    thinkFor(0.2, 1);
    if (isLeaving_)
        stepHomewards();
    else if (client.scene() == scene::MainMenu)
        glanceAtLobby();
    else
        glanceAtBoard();
}

void Visitor::glanceAtLobby() {
    const bool awaitsCode = taps_.startsWith(lobby_taps::codeField) && meeting_->roomCode.isEmpty();
    // Once set, this stays set, even if the host leaves the room again. The host's client alone is
    // asked.
    meeting_->isHostInRoom |= isHost_ && ask(PhotonController::IsUserConnectedToRoom);
    // With one tap left, a guest holds it back until the host is in the room.
    const bool awaitsHost =
        meeting_->waitsForHost && !isHost_ && !meeting_->isHostInRoom && taps_.size() == 1;
    if (client.shows("MessagePopup") || (awaitsCode && meeting_->isCalledOff))
        return quit();
    if (!taps_.isEmpty() && !awaitsCode && !awaitsHost && client.canTap(taps_.first()))
        return lobby_taps::use(client, taps_.takeFirst(), meeting_->roomCode);
    // The online button can be tapped again although the plan is past its opening tap or used up,
    // so the visitor has landed back in the menu and gives up.
    if (!taps_.startsWith("btnOnline") && !taps_.startsWith("btnFriends") && client.canTap("btnOnline"))
        return quit();
    if (isHost_ && client.shows(lobby_taps::shownCode))
        meeting_->roomCode = client.text(lobby_taps::shownCode);
    if (client.canTap("frdStartBtn"))
        startWhenAllHaveCome();
}

void Visitor::startWhenAllHaveCome() {
    // Patience starts at the first glance that finds the start button ready. After 30 s the host
    // starts with whoever has come.
    if (!patienceEnd_)
        patienceEnd_ = now() + 30s;
    if (now() > *patienceEnd_ || ask(PhotonController::UsersConnectedInRoom) >= meeting_->humans)
        client.tap("frdStartBtn");
}

void Visitor::glanceAtBoard() {
    if (seesLostPanel() || isShowing(client.world().find<GameManager>()->winnerScreen)) {
        // Whatever the game does behind the panel meanwhile must do no harm.
        thinkFor(0, 15);
        quit();
    }
}

void Visitor::stepHomewards() {
    if (client.scene() == scene::MainMenu && client.canTap("btnOnline")) {
        isHome_ = true;
        // A host who goes home releases the guests still waiting for a code: their next look at
        // the lobby makes them quit.
        meeting_->isCalledOff |= isHost_;
        return;
    }
    // The first button that can be tapped wins, and one is tapped per glance. If there is none,
    // the back key is tried.
    for (const char* wayOut :
         {"btnCloseAd", "RateUsPopup/btnNotNow", "MessagePopup/btnOk", "comfirmationScreen/btnYes",
          "connectionLostPanel/btnMenu", "winnerScreen/btnMenu", "QuitScreen/btnYes"})
        if (client.canTap(wayOut))
            return client.tap(wayOut);
    client.back();
}
