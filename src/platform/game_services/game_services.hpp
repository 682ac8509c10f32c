#pragma once

#include <QString>

#include <functional>

/// The service that keeps achievements and leaderboards, and has screens of its own for them.
class GameServices {
public:
    virtual ~GameServices() = default;

    /// The answer comes in a later frame.
    virtual void authenticate(std::function<void(bool)> answered) = 0;
    virtual void signOut() = 0;
    virtual bool isAuthenticated() const = 0;
    virtual QString userName() const = 0;

    virtual void reportScore(int score, const QString& leaderboard) = 0;
    /// 100 percent unlocks.
    virtual void reportProgress(const QString& achievement, double percent) = 0;

    virtual void showAchievements() = 0;
    /// One leaderboard, or all of them for no id.
    virtual void showLeaderboards(const QString& leaderboard) = 0;
};
