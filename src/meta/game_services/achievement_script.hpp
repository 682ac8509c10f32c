#pragma once

#include <QString>

class AchievementScript {
public:
    static constexpr auto firstComputerWin = "first_computer_win";
    static constexpr auto firstOnlineWin = "first_online_win";

    static AchievementScript* instance() { return nullptr; }
    static void totalWinVsComputer() {}
    static void totalWinVsMultiplayer() {}

    void UnlockAchievement(const QString& /*achievementID*/, double /*steps*/) {}
};
