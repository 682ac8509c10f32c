#pragma once

struct LevelProgress {
    int level = 1;
    int pointsEarned = 0; ///< Within this level.
    int pointsNeeded = 5; ///< To leave this level, in all.

    bool operator==(const LevelProgress&) const = default;
};

/// An online win is a point and two losses are one; leaving level L takes L + 4 points.
LevelProgress levelProgress(int wins, int losses);
