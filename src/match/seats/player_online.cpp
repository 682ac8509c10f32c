/*
 * Reports a pawn's moves and results over the match link, and takes in corrections to its
 * position. `passDataToServer` speaks for the own seat, and for a bot when the manager allows it;
 * for other seats it does nothing. `validatePositions` goes the other way and puts the pawn where
 * it is told.
 */
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_link.hpp"
#include "match/turns/match_log.hpp"

void Player::passDataToServer(Report report) {
    const PlayersGroup& seat = *playerGroupScript;
    if (seat.isBot) {
        LogHandller::printNormalText(
            QString("Passing Bot data to server    isPassNegativeValue  = %1    isPlayerOut   =   %2")
                .arg(logged(report != Report::Move), logged(report == Report::YardReturn)));
        if (!seat.manager->canPlayForBot())
            return;
        // Indexed by the report's value, so the order must stay that of `Report`.
        constexpr std::array subjects{"Player", "Not Is Player Out", "Is Player Out"};
        LogHandller::printErrorText(subjects.at(static_cast<std::size_t>(report)) +
                                    QString(" send dice data.........."));
    } else if (seat.isOwn()) {
        LogHandller::printErrorText("Sending data to server...please wait...");
        if (report != Report::Move) {
            LogHandller::printErrorText(QString("sending player data  to server current dice value %1    "
                                                "pawnNumber =  %2     position    %3")
                                            .arg(currentDiceValue)
                                            .arg(pawnNumber)
                                            .arg(currentPosition));
            LogHandller::printErrorText(QString("Sending data to server...please wait..%1.")
                                            .arg(report == Report::YardReturn ? 111 : 222));
        }
        // Comes before `sendResult`, which is given no position, so that a raised one is already
        // recorded. A yard return is left out, as the pawn would be lifted straight back onto the
        // board.
        if (report == Report::Position)
            applyServiceCheat();
    } else {
        return;
    }
    MatchLink& link = seat.manager->link();
    const int botId = seat.isBot ? seat.userDetails->id : 0;
    if (report == Report::Move)
        link.sendMove(currentDiceValue, pawnNumber, botId);
    else
        link.sendResult(pawnNumber, botId);
}

void Player::applyServiceCheat() {
    constexpr int cheatPosition = 50;
    // Only ever raises the position: 12 becomes 50, while 53 stays.
    if (playerGroupScript->manager->link().allowsCheats())
        moveAt(std::max(currentPosition, cheatPosition));
}

void Player::validatePositions(int pos) {
    // Compares with the effective position, so a captured pawn still on its way back already
    // counts as in its yard, and a correction to there does not disturb its return.
    if (pos == effectivePosition() || pos < rules::yard || pos > rules::home || !isOnBoard())
        return;
    LogHandller::printNormalText(QString("CHANING_POS Pos is %1 currentPos = %2   visualPos = %3")
                                     .arg(pos)
                                     .arg(currentPosition)
                                     .arg(currentPosition - 1));
    // The pawn must be on its new square before it is laid out with those it finds there.
    putOn(pos);
    settleOnSquare();
    LogHandller::printNormalText("VALIDATING POS 3");
}
