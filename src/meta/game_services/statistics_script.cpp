/*
 * Copies coins, name, match counts and pictures from the game state and preferences to the screen,
 * then derives the level display from two of the counts.
 */
#include "meta/game_services/statistics_script.hpp"

#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "texts/rewards.hpp"

void StatisticsScript::updateStatistics() {
    const GameControler& app = appState();
    setText(txtCoin, app.GetTotalCoins());
    setText(txtName, prefs().getString(pref::fbname));
    setText(txtComputerWin, app.win_com_MatchesCount);
    setText(txtComputerLose, app.loss_com_MatchesCount);
    setText(txtMultiplayerWin, app.winMatchesCount);
    setText(txtMultiplayerLose, app.lossMatchesCount);
    setSprite(ImgCountry, app.userCountryPic);
    setSprite(ImgPlayer, app.userProfielPic);

    // Matches against the computer do not enter the level.
    const LevelProgress progress = GameControler::getPlayerStates(app.winMatchesCount, app.lossMatchesCount);
    showText(txtLevel, localised(textkey::statisticsLevel).arg(progress.level));
    // The cast keeps the fraction: 30 of 120 points gives 0.25, where integer division would give
    // 0.
    setItemProperty(levelBar, "value", static_cast<double>(progress.pointsEarned) / progress.pointsNeeded);
    setText(levelBarText, QString("%1/%2").arg(progress.pointsEarned).arg(progress.pointsNeeded));
}
