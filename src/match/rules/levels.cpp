/*
 * Pays for each level out of the total points until too few remain: 12 points give level 3 with 1
 * earned.
 */
#include "match/rules/levels.hpp"

#include <algorithm>
#include <cstdint>

LevelProgress levelProgress(int wins, int losses) {
    std::int64_t points = std::max<std::int64_t>(std::int64_t{wins} + losses / 2, 0);
    LevelProgress progress;
    for (; points >= progress.pointsNeeded; ++progress.level)
        points -= progress.pointsNeeded++;
    progress.pointsEarned = static_cast<int>(points);
    return progress;
}
