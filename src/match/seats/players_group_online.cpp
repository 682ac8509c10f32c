/*
 * Applies to a seat what arrives from the online match: its participant, moves, positions, chat
 * and lives. Changes of lives go through updateLife, which keeps the seat, its record and the
 * panel equal and takes the seat out when none are left. connectionLost then marks the seat as
 * gone and, for another player's seat, tells the others.
 */
#include "app_state/chat_wire.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "match/dice/colour_dice.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/seats/seat_panel.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_events.hpp"
#include "match/turns/match_link.hpp"
#include "match/view/screens/board_rotation_handller.hpp"
#include "texts/online_board.hpp"

void PlayersGroup::setUserData(PlayerDetailsPtr details) {
    userDetails = std::move(details);
    // Asked after the new record is in place, so the answer belongs to the new participant.
    isOnlinePlayer = !isOwn();
}

void PlayersGroup::changePawnColorTo(Colour shown) {
    // Worked out again from the id, so it has to follow setUserData.
    isBot = isBotId(userDetails->id);
    userDetails->userChoosenColorString = shown;
    die->onlinePlayerId = userDetails->id;
    panel->showPlayer(*userDetails);
    emit changed();
}

void PlayersGroup::moveOnlinePlayersPawn(int diceValue, int pawnNumber, int currentPawnPosition) {
    if (isOutOfMatch() || manager->isMatchOver())
        return;
    // The seat's timer has been stopped for this move, so a refused one needs the watchdog to pass the turn.
    Player* pawn = playerScript.value(pawnNumber);
    // value() gives null for an index outside the list, so a bad pawn number ends here too.
    if (!pawn || diceValue < 1 || diceValue > rules::highestFace)
        return manager->startFinishResponseCount();
    // A forced move follows its roll so closely that it may overtake the roll's animation here.
    die->finishRoll();
    stopTurnTasks();
    pawn->moveAsOnLinePlayer(diceValue);
    // The pawn can still refuse the move, for instance when the roll goes past home, and returns
    // nothing to say so; its state is the only sign.
    if (pawn->playerState() != PlayerState::MOVING)
        manager->startFinishResponseCount();
    // The reported position is used for this log line alone; the pawn walks from where it stands
    // here.
    if (currentPawnPosition == -1)
        LogHandller::printErrorText("current pawn position not found ... .");
}

void PlayersGroup::validatePositions(const PlayerRecords& playerRecords) {
    if (isOutOfMatch())
        return;
    // Records are looked up by pawnNumber, not by place in playerScript.
    for (Player* pawn : playerScript)
        pawn->validatePositions(playerRecords.pawnPositions.at(pawn->pawnNumber));
}

void PlayersGroup::receiveMessage(const ChatLine& line, int from) {
    const int own = appState().USER_ID;
    // The panel shows lines for everyone, for this player or from this player, while the event
    // below goes out for each line.
    if (line.target == ChatLine::everyone || line.target == own || from == own)
        panel->showMessage(line.text);
    MatchEvents::instance().chatLineReceived(line, *userDetails);
}

void PlayersGroup::removeLife(const QString& caller) {
    if (!appState().canSendData || manager->isMatchOver())
        return;
    // With no life left there is nothing to take, so the count never goes below zero here.
    if (lifeCount <= 0)
        return LogHandller::printErrorText("Null Reference Exception Life is Empty");
    LogHandller::printNormalText("removeLife " + caller);
    updateLife(lifeCount - 1, "removeLife");
}

void PlayersGroup::validateLife() {
    // Lives are only lowered: a record of 1 against a count of 3 gives 1, and a record of 3
    // against 2 changes nothing.
    if (userDetails->life < lifeCount && !manager->isMatchOver())
        updateLife(userDetails->life, "updateLife");
}

void PlayersGroup::updateLife(int life, const QString& reason) {
    lifeCount = userDetails->life = life;
    panel->showLives(life);
    // A seat already gone must not be taken out twice, with a second removal sent.
    if (life > 0 || isConnectionLost)
        return;
    if (isOwn()) {
        // The panel first, since it keeps the first reason that it is given.
        BoardRotationHandller::instance()->connectionLost(textkey::allLifeExhausted, textkey::gameOver);
        manager->link().endConnection(reason);
    } else {
        manager->awaitRemovalReport(userDetails->id);
    }
    connectionLost();
}

void PlayersGroup::connectionLost() {
    BoardRotationHandller& screen = *BoardRotationHandller::instance();
    screen.toggleReconnectScreen(false);
    // Cancels the turn and takes the pawns off before the screen names the player.
    markGone();
    // A player who had already finished is not announced as having left.
    if (!isPassed)
        screen.showLeftPlayer(userDetails->userName);
    if (!isOwn())
        manager->link().sendRemoval(userDetails->id);
}
