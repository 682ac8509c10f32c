/*
 * Checks that wins plus half the losses, rounded down, turn into a level, the points gained in it
 * and the points it needs.
 */
#include "match/rules/levels.hpp"

#include <gtest/gtest.h>

#include <climits>

TEST(Levels, FollowThePointsOfWinsAndHalvedLosses) {
    struct Case {
        int wins, losses;
        LevelProgress expected;
    };
    // Ten wins and 3 losses give 10 + 1 = 11 points, which fill level 1 (5) and level 2 (6), so
    // level 3 starts at 0 of 7.
    for (const auto& [wins, losses, expected] :
         {Case{0, 0, {1, 0, 5}}, Case{-3, 0, {1, 0, 5}}, Case{4, 1, {1, 4, 5}}, Case{4, 2, {2, 0, 6}},
          Case{7, 0, {2, 2, 6}}, Case{10, 3, {3, 0, 7}}, Case{34, 0, {5, 8, 9}}, Case{35, 0, {6, 0, 10}}})
        EXPECT_EQ(levelProgress(wins, losses), expected) << wins << " wins, " << losses << " losses";
}

TEST(Levels, HugeCountersDoNotOverflow) {
    EXPECT_GT(levelProgress(INT_MAX, INT_MAX).level, levelProgress(INT_MAX, 0).level);
}
