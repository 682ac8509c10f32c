#pragma once

#include <QString>

/// The rules of the achievements. Each is reported at the one win that makes its counter equal its value.
class AchievementScript {
public:
    // Reported at every win.
    static constexpr auto firstComputerWin = "computer_wins_1";
    static constexpr auto firstOnlineWin = "online_wins_1";

    /// `steps` is in percent.
    static void UnlockAchievement(const QString& achievementID, double steps);
    // To be called once the win has been counted.
    static void totalWinVsComputer();
    static void totalWinVsMultiplayer();
};
