#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_log.hpp"

rules::PawnId Player::id() const {
    return {playerGroupScript->colour(), pawnNumber};
}

bool Player::isPlayerMovable() const {
    return playerGroupScript->isMovable(pawnNumber);
}

void Player::SetInteractable(int dicevalue) {
    currentDiceValue = dicevalue;
    const bool isAllowed = isPlayerMovable();
    Blink(isAllowed);
    if (!isAllowed)
        return;
    // In a stack of several rows, a pawn at its full size would hide the one behind it.
    const bool isInCrowd = stopPoint_ && stopPoint_->pawns().size() > 2;
    if (currentPosition != rules::yard && !isInCrowd)
        scaleTo(rules::normalPawnScale, 200ms);
    BringUpInteractivePawns();
}

void Player::Blink(bool isblink) {
    if (std::exchange(isMovable, isblink) == isblink)
        return;
    setActive(blinkObj, isblink);
    setActive(boxCollider, isblink && playerGroupScript->isPlayedByHand());
}

void Player::OnClickEvent() {
    PlayersGroup& seat = *playerGroupScript;
    if (!isPlayerMovable() || !seat.isPlayedByHand() || !seat.manager->acceptsTaps())
        return;
    seat.isFinishPlaying = true;
    LogHandller::printNormalText("clicked on player  = " + item()->objectName());
    if (seat.manager->isOnline()) {
        // The own pawn walks at once; the echo of this report is skipped.
        passDataToServer(Report::Move);
        seat.stopTimerAndRoutine(false);
        seat.moveOnlinePlayersPawn(currentDiceValue, pawnNumber, currentPosition);
    } else {
        applyServiceCheat();
        move(currentDiceValue);
    }
}

void Player::CompMove() {
    move(currentDiceValue);
}

void Player::autoMoveBot() {
    LogHandller::printNormalText("Enter in autoMove____ ");
    passDataToServer(Report::Move);
}

void Player::moveAsOnLinePlayer(int diceValue) {
    // The sender's board may be ahead of this one.
    if (isMoveReverse)
        playerAtHome();
    currentDiceValue = diceValue;
    move(diceValue);
}
