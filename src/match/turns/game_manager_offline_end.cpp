/*
 * Records finishing places and settles matches played offline. setRank builds finishingOrder,
 * which the settling methods read, so seats must be ranked before the result is decided.
 * finishOfflineMatch ends the match and, a second later, decideWinner hides the loading screen,
 * settles by match kind and announces the end.
 */
#include "app_state/analytics_names.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_events.hpp"
#include "match/turns/match_host.hpp"
#include "match/view/end/result_screen.hpp"
#include "texts/board.hpp"

namespace {

constexpr std::array computerPrizes{500, 300, 100};

} // namespace

void GameManager::setRank(PlayersGroup& finisher) {
    constexpr int lastBadge = 3;
    // The colour goes in first, so the list's new size is the one-based place: the second to
    // finish makes it 2 and gets badge 2, while a fourth gets no badge.
    finishingOrder.push_back(finisher.colour());
    if (const int place = static_cast<int>(finishingOrder.size()); place <= lastBadge)
        finisher.showRank(place);
}

void GameManager::finishOfflineMatch() {
    if (endMatch())
        invoke(offlineResultCall, 1s, [this] { decideWinner(); });
}

void GameManager::decideWinner() {
    showLoadingScreen(false);
    if (pref::matchKind() == MatchKind::Computer)
        settleComputerMatch();
    else
        settleLocalMatch();
    announceEnd(MatchOutcome::Result);
}

void GameManager::settleComputerMatch() {
    GameControler& app = appState();
    const auto placed =
        std::ranges::find_if(finishingOrder, [this](Colour colour) { return seat(colour).isPlayersSeat(); });
    // Zero-based, and equal to the list's size when no player's seat has finished, so only a win
    // may use it as a place.
    const auto place = placed - finishingOrder.begin();
    // Second and third place count as wins too.
    const bool isWin = placed != finishingOrder.end();
    showResult(isWin, isWin ? placeText(static_cast<int>(place)) : localised(textkey::youLose));

    const char* counter = isWin ? pref::WinComputerMatchCount : pref::LossComputerMatchCount;
    prefs().setInt(counter, prefs().getInt(counter) + 1);
    if (isWin) {
        // Place 0 pays 500 and place 2 pays 100; at() throws for a place beyond the table.
        const int prize = computerPrizes.at(place);
        prefs().setInt(pref::doublecup, prize);
        app.UpdateCoin(prize, rewardSource());
        ++app.consecutuiveComputerWin;
        result->showPrize(prizeText(prize), host().offersDoubleUp());

        MatchEvents::instance().wonAgainstComputer(static_cast<int>(place), isyouWin, computerPrizes.front());
    }
    sendwinLoseEvent(isWin ? analytics::Win : analytics::Lose);

    // Read back after the increment above, so the counters shown include this match.
    app.win_com_MatchesCount = prefs().getInt(pref::WinComputerMatchCount);
    app.loss_com_MatchesCount = prefs().getInt(pref::LossComputerMatchCount);
    result->showCounters(app.win_com_MatchesCount, app.loss_com_MatchesCount);
    MatchEvents::instance().computerMatchCounted();
}

void GameManager::settleLocalMatch() {
    // Needs at least one finisher, since the first entry names the winner.
    showResult(true, localised(textkey::localWinner).arg(seat(finishingOrder.at(0)).winnerName));
    // Somebody at this device won, and somebody lost.
    sendwinLoseEvent(analytics::Win);
    sendwinLoseEvent(analytics::Lose);
}
