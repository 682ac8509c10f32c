/*
 * Turns win counters into achievement reports. Each entry point passes its win count and streak to
 * one shared check, which compares them with fixed values and sends a match to the game services,
 * then to analytics.
 */
#include "meta/game_services/achievement_script.hpp"

#include "app_state/firebase_analytics_integration.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "meta/game_services/google_play_integration.hpp"

namespace {

// Only an exact match reports, so a counter that skipped a value would miss it. With
// "computer_wins" and 20 wins, the id becomes "computer_wins_20", reported at 100 percent.
void reportIfAmong(const QString& series, qint64 count, std::initializer_list<int> values) {
    if (std::ranges::count(values, count) > 0)
        AchievementScript::UnlockAchievement(series + '_' + QString::number(count), 100);
}

void checkAchievements(const QString& opponent, int wins, int streak) {
    // Widening the first operand makes the sum 64-bit, so two large counts cannot overflow an int.
    const qint64 allWins =
        qint64{prefs().getInt(pref::WinMatchCount)} + prefs().getInt(pref::WinComputerMatchCount);
    reportIfAmong(opponent + "_wins", wins, {5, 20, 50, 300});
    reportIfAmong(opponent + "_streak", streak, {3, 7});
    reportIfAmong("all_wins", allWins, {20});

    reportIfAmong(opponent + "_wins", wins, {25, 100, 500});
    reportIfAmong(opponent + "_streak", streak, {5, 10});
    reportIfAmong("all_wins", allWins, {10});
}

} // namespace

void AchievementScript::UnlockAchievement(const QString& achievementID, double steps) {
    // Without the services object, the analytics event is skipped too.
    GooglePlayIntegration* services = GooglePlayIntegration::SharedInstance();
    if (!services)
        return;
    services->UnlockAchievement(achievementID, steps);
    FireBaseAnalyticsIntegration::LogFirebaseEvent(analytics::Unlock_Achievement,
                                                   {{analytics::Achievement_Id, achievementID}});
}

void AchievementScript::totalWinVsComputer() {
    checkAchievements("computer", prefs().getInt(pref::WinComputerMatchCount),
                      appState().consecutuiveComputerWin);
}

void AchievementScript::totalWinVsMultiplayer() {
    checkAchievements("online", prefs().getInt(pref::WinMatchCount), appState().consecutuiveMultiPlayerWin);
}
