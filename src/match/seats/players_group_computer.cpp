/*
 * Rolls for a seat and plays for the computer and for bots. getRandomNumber draws from the
 * weighted generator, whose rules readDiceVariables loads from the game variables. The tasks wait
 * a moment first, then roll, ask for a bot's roll or pick a pawn for the last one.
 */
#include "app_state/game_controler.hpp"
#include "engine/parse.hpp"
#include "match/dice/colour_dice.hpp"
#include "match/rules/computer_player.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "match/turns/match_host.hpp"
#include "match/turns/match_log.hpp"
#include "vxplugins/core/plugins_manager.hpp"

void PlayersGroup::readDiceVariables() {
    const auto unreadable = generator_.rules.read(
        [](const char* name) { return parseInt(VXPlugins::PluginsManager::GetVariableValue(name)); });
    // Reading gives back the name of a variable that held no integer; it is logged and the match
    // goes on.
    if (unreadable)
        LogHandller::printErrorText("Null Reference Exception = no integer in the game variable " +
                                    QString::fromStdString(*unreadable));
}

int PlayersGroup::getRandomNumber() {
    const int face = generator_.roll(manager->positions(), colour(),
                                     [this](int low, int high) { return world().random().range(low, high); });
    if (manager->host().reportsDiceOdds()) {
        if (const QString report = QString::fromStdString(generator_.report()); !report.isEmpty()) {
            qCDebug(matchConsole).noquote() << report;
            setText(manager->stringtoPrint, report);
        }
    }
    // The generator counts faces from 1 and the callers from 0, so a rolled 6 is returned as 5.
    return face - 1;
}

Task PlayersGroup::HandleComputerDice() {
    co_await wait(700ms);
    // Asked after the wait, because the seat may have changed hands meanwhile.
    if (!isComputerPlayer)
        co_return;
    LogHandller::printErrorText("Enter in computer....");
    if (isActive(die->item()))
        die->diceRolling();
}

Task PlayersGroup::waitMove() {
    co_await wait(500ms);
    // The computer minds every seat that has not finished, even one whose player has left.
    rules::Positions seen;
    // The entry of a finished seat stays empty; for the others emplace makes the array that
    // transform then fills, one position a pawn.
    for (const PlayersGroup* group : manager->seatsInPlay())
        if (!group->isWin())
            std::ranges::transform(group->playerScript, seen[group->colour()].emplace().begin(),
                                   &Player::effectivePosition);

    const std::vector<int> candidates = rules::computerCandidates(seen, colour(), movablePawns(), diceResult);
    // With nothing to move, the task ends here, before pick would need an element to choose.
    if (candidates.empty())
        co_return;
    Player& chosen = *playerScript[world().random().pick(candidates)];
    isBot ? chosen.autoMoveBot() : chosen.CompMove();
}

Task PlayersGroup::waitAndSendRequestForDiceRoll() {
    constexpr double BOT_MINIMUM_WAITING_TIME_TO_MOVE = 0.5;
    constexpr double BOT_MAXIMUM_WAITING_TIME_TO_MOVE = 1.5;
    co_await wait(
        Seconds(world().random().real(BOT_MINIMUM_WAITING_TIME_TO_MOVE, BOT_MAXIMUM_WAITING_TIME_TO_MOVE)));
    // The roll is requested through the manager under the bot's id; this task does not touch the
    // die.
    manager->requestForBotDiceRoll(userDetails->id);
}
