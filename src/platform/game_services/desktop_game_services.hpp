/*
 * Declares a local game service whose sign-in state lives only in memory, while its two overlay
 * pages are members that last as long as the service.
 */
#pragma once

#include "platform/desktop/overlay_item.hpp"
#include "platform/game_services/game_services.hpp"

/// Keeps achievements and best scores in the preferences. "data/game_services.json" says which there are.
class DesktopGameServices final : public GameServices {
public:
    void authenticate(std::function<void(bool)> answered) override;
    // Signing out clears only this flag; stored scores and achievements stay, and reports are
    // still recorded.
    void signOut() override { isAuthenticated_ = false; }
    bool isAuthenticated() const override { return isAuthenticated_; }
    QString userName() const override { return QStringLiteral("Player"); }

    void reportScore(int score, const QString& leaderboard) override;
    void reportProgress(const QString& achievement, double percent) override;

    void showAchievements() override;
    void showLeaderboards(const QString& leaderboard) override;

private:
    bool isAuthenticated_ = false;
    OverlayItem achievements_{"AchievementsPage"};
    OverlayItem leaderboards_{"BestScoresPage"};
};
