/*
 * Ends a seat's part in the match, either by finishing or by leaving. Finish follows a last move
 * played here and makeThisPlayerWin another client's word; both go through showFinished, which
 * marks, records and stops the seat. Leaving goes through markGone, which treats a seat that has
 * already passed differently, so isPassed has to be right before it runs.
 */
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "match/rules/turn.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_link.hpp"
#include "match/turns/match_log.hpp"
#include "match/view/screens/computer_board_handler.hpp"

bool PlayersGroup::IsAllPlayerPass() {
    // The match state decides, and a yes also sets isPassed. The search through playerScript below
    // serves the log alone, naming the first pawn that is not home.
    if (const auto& pawns = manager->state().positions[colour()]; pawns && rules::hasFinished(*pawns))
        return isPassed = true;
    const auto out = std::ranges::find_if(
        playerScript, [](const Player* pawn) { return pawn->currentPosition != rules::home; });
    if (out != playerScript.end())
        LogHandller::printNormalText(QString("State   %1   i =  %2 pos = %3")
                                         .arg(nameOf((*out)->playerState()))
                                         .arg((*out)->pawnNumber)
                                         .arg((*out)->currentPosition));
    return false;
}

void PlayersGroup::showFinished() {
    // Both flags are set before the seat is stopped and changed is sent, so whoever reacts to
    // these finds a finished seat.
    isPassed = isFinishPlaying = true;
    manager->recordFinish(colour());
    stopPlaying();
    setActive(DiceBg, false);
    setActive(winBadge, true);
    emit changed();
}

void PlayersGroup::showRank(int place) {
    setSprite(winBadge, "rank/" + QString::number(place));
    setActive(winBadge, true);
}

void PlayersGroup::Finish() {
    const GameControler& app = appState();
    LogHandller::printErrorText("Player finish passed out  state = " + logged(app.gameStates) +
                                "   mode = " + logged(app.gameMode));
    showFinished();
    LogHandller::printErrorText("Enter in finishPlayer pass out state = " + logged(app.gameStates) +
                                "     gameMode  = " + logged(app.gameMode));
    // Online, the place and the hand-over follow other rules, so the local ranking below is
    // skipped.
    if (manager->isOnline())
        return finishOnline();

    manager->isFinish = true;
    manager->setRank(*this);
    manager->GroupPassed();
    // The exit is offered when the human is done in a match of four against the computer and the
    // others still play.
    if (isPlayersSeat() && app.totalPlayersCount == 4 && !manager->isMatchOver()) {
        setActive(manager->btnPlayerExit, true);
        manager->canPlayerExit = true;
    }
    if (pref::matchKind() == MatchKind::Local)
        ComputerBoardHandler::instance()->darken(colour());
}

void PlayersGroup::finishOnline() {
    MatchLink& link = manager->link();
    // The own last move was played before anybody heard of it. It earns its place when its report comes back,
    // or a broken link would leave two players with the same prize.
    if (!isOwn()) {
        manager->addWinner(*this);
        manager->showWinnerScreen();
    }
    // No end-of-turn step follows a finish, so nothing else would notice a hand-over that never comes.
    manager->startFinishResponseCount();

    LogHandller::printErrorText(QString("Enter in Online Condition id = %1   player id = %2")
                                    .arg(userDetails->id)
                                    .arg(appState().USER_ID));
    if (isOwn()) {
        LogHandller::printErrorText("going to call finidh playing ");
        LogHandller::printErrorText("Calling from PlayersGroup finishPlaying...972");
        // The own seat hands over with id 0. A bot's hand-over carries the bot's id and comes only
        // from a client that may play for it; the other clients rely on the count started above.
        link.sendHandOver(0, false);
    } else if (isBot && manager->canPlayForBot()) {
        LogHandller::printErrorText("Calling from PlayersGroup finishPlaying...977");
        link.sendHandOver(userDetails->id, false);
    }
}

void PlayersGroup::makeThisPlayerWin() {
    LogHandller::printNormalText("1 makeThisPlayerWin");
    // A roll or walk still under way would otherwise go on after the pawns have been put home.
    cancelTurn();
    // Outgoing messages go on carrying these positions.
    for (Player* pawn : playerScript)
        pawn->validatePositions(rules::home);
    // Follows the loop on purpose: countedPosition keeps the place of an off-board pawn only if it
    // is home, and would give the yard for the rest.
    takePawnsOffBoard();
    showFinished();
    if (isOwn()) {
        appState().isPlayerWin = true;
        // The link stays up for three more seconds before it is closed.
        invoke("waitAndCloseConnection", 3s,
               [this] { manager->link().endConnection("waitAndCloseConnection"); });
    }
    LogHandller::printNormalText("2 makeThisPlayerWin");
}

void PlayersGroup::takePawnsOffBoard() {
    for (Player* pawn : playerScript)
        pawn->AfterConnectionLost();
    // Once for the whole seat, after the last of its pawns has left its square.
    manager->AgainSetAllPos();
}

void PlayersGroup::markGone() {
    isConnectionLost = true;
    manager->recordLeaving(colour());
    // Drops the seat's roll and walk before its pawns are taken off.
    cancelTurn();
    setActive(DiceBg, false);
    // A player who leaves after finishing gets no sign of having left, and the pawns are not
    // touched again.
    if (!isPassed) {
        setActive(leftImage, true);
        takePawnsOffBoard();
    }
    emit changed();
}

void PlayersGroup::ShowRunAway() {
    // The seat is marked and its turn cancelled before the manager removes the player.
    markGone();
    manager->removeCurrentPlayer(colour());
}
