/*
 * Tests a die whose odds can be tilted towards chosen faces. getWowNumbers picks the faces that
 * would help a colour under the rules switched on, and fillValues builds a queue in which those
 * faces take more or fewer entries according to a factor. WeightedDice::roll takes its random
 * numbers from a function passed in, so the tests can fix them.
 */
#include "match/rules/weighted_dice.hpp"

#include <gmock/gmock.h>

#include <climits>

using namespace rules;
using testing::ElementsAre;

TEST(WeightedDice, TheQueueRoundsToEvenAndKeepsItsLeftoverSixes) {
    // The counts of each case add up to 100. With factor 93 face 2 takes 97 entries, the other
    // faces get none of their own, and the 3 entries left over stay sixes. A factor at either end
    // of int gives one face all 100.
    const struct {
        int factor;
        std::vector<int> wow;
        std::array<long, 6> entries;
    } cases[]{
        {0, {3}, {16, 16, 20, 16, 16, 16}},
        {20, {3}, {11, 13, 37, 13, 13, 13}},
        {20, {1, 2, 3, 4, 5}, {17, 17, 17, 17, 17, 15}},
        {30, {1, 6}, {28, 11, 11, 11, 11, 28}},
        {93, {2}, {0, 97, 0, 0, 0, 3}},
        {3, {2}, {13, 23, 16, 16, 16, 16}},
        {9, {2}, {14, 27, 14, 14, 14, 17}},
        {-4, {2}, {15, 17, 17, 17, 17, 17}},
        {INT_MAX, {2}, {0, 100, 0, 0, 0, 0}},
        {INT_MIN, {2}, {0, 0, 0, 0, 0, 100}},
    };
    for (const auto& test : cases) {
        const DiceQueue queue = fillValues(test.wow, test.factor);
        for (int face = 1; face <= 6; ++face)
            EXPECT_EQ(std::ranges::count(queue, face), test.entries[face - 1])
                << test.factor << " face " << face;
    }
}

TEST(WeightedDice, WowFacesReachFiveAheadAndDoNotWrap) {
    const DiceRules all{.Rule1_CutOtherCoin = 1,
                        .Rule2_FinishCoinInCenter = 1,
                        .Rule3_ReachSafeSquare = 1,
                        .Rule11_LaunchACoin = 1};
    const auto wow = [](const DiceRules& rules, Pawns red, Pawns blue) {
        return getWowNumbers(rules, {red, blue, std::nullopt, std::nullopt}, Colour::Red);
    };
    // Blue stands on square 7 twice, on the safe square 9, and six ahead.
    EXPECT_THAT(wow(all, {0, 5, 0, 52}, {46, 46, 48, 50}), ElementsAre(6, 4, 2, 5));
    // Red's 3 is six short of safe square 9 and its 51 six short of 57, both out of reach. Blue's
    // 41 is square 41 + 13 - 52 = 2, which lies four past Red's 50 only when counting round the
    // ring.
    EXPECT_THAT(wow(all, {3, 50, 51, 57}, {41, 0, 55, 57}), ElementsAre());
    // A rule set to 2 is not switched on: the same pawns no longer yield the 6 that launches.
    EXPECT_THAT(wow({.Rule11_LaunchACoin = 2}, {0, 5, 0, 52}, {46, 46, 48, 50}), ElementsAre());
}

TEST(WeightedDice, StreakRulesReplaceAThirdSixAndAThirdOne) {
    const auto rollFour = [](const DiceRules& rules, const WeightedDice::Draw& draw) {
        // One die makes all four rolls, so that the third can depend on the two before it.
        WeightedDice dice;
        dice.rules = rules;
        std::vector<int> faces(4);
        std::ranges::generate(faces, [&] { return dice.roll({Pawns{}}, Colour::Red, draw); });
        return faces;
    };
    // The upper bound is excluded, so high - 1 is the largest value a draw may return.
    const auto highest = [](int, int high) { return high - 1; };
    const auto lowest = [](int low, int) { return low; };
    // The replaced roll breaks the streak, so the 6 after 6, 6, 5 stands.
    EXPECT_THAT(rollFour({.Rule5_Repeated6 = 1}, highest), ElementsAre(6, 6, 5, 6));
    EXPECT_THAT(rollFour({.Rule6_Repeated1 = 1}, lowest), ElementsAre(1, 1, 4, 1));
    EXPECT_THAT(rollFour({}, highest), ElementsAre(6, 6, 6, 6));
}

TEST(WeightedDice, AnUnreadableVariableLeavesTheLaterOnesAtZero) {
    DiceRules rules;
    // The reader yields 1 for all names but one, so the zeros checked below show that reading
    // stopped there.
    const auto failed = rules.read(
        [](std::string_view name) { return name == "Rule5_Repeated6" ? std::nullopt : std::optional(1); });
    EXPECT_EQ(failed, "Rule5_Repeated6");
    EXPECT_EQ(rules.Rule3_ReachSafeSquare, 1);
    EXPECT_EQ(rules.Rule11_LaunchACoin + rules.WoW_Factor, 0);
}
