#pragma once

#include "match/rules/board.hpp"

#include <functional>
#include <string>

namespace rules {

/// The game variables that steer the dice. A rule acts only when it is exactly 1; with all at 0 the die is
/// fair.
struct DiceRules {
    int Rule1_CutOtherCoin = 0;
    int Rule2_FinishCoinInCenter = 0;
    int Rule3_ReachSafeSquare = 0;
    int Rule4_FinishLastCoinOfFour = 0;
    int Rule5_Repeated6 = 0;
    int Rule6_Repeated1 = 0;
    int Rule7_RepeatedCut = 0;
    int Rule8_TitForTatCut = 0;
    int Rule9_Chasing = 0;
    int Rule10_WastingTurns = 0;
    int Rule11_LaunchACoin = 0;
    int WoW_Factor = 0;

    /// Reads the variables in the order above, and stops at the first that has no value. Gives that one's
    /// name.
    std::optional<std::string> read(const std::function<std::optional<int>(const char* name)>& valueOf);
};

/// The faces that would help the seat at once, in the order found.
std::vector<int> getWowNumbers(const DiceRules& rules, const Positions& positions, Colour seat);

/// The hundred equally likely outcomes of a roll that has wow faces, oldest first.
using DiceQueue = std::array<int, 100>;
DiceQueue fillValues(const std::vector<int>& wowFaces, int percent);

/// One seat's die. Its streaks run on across turns.
class WeightedDice {
public:
    /// A uniform integer from `low` up to but excluding `high`.
    using Draw = std::function<int(int low, int high)>;

    /// A face from 1 to 6.
    int roll(const Positions& positions, Colour seat, const Draw& draw);
    /// How the last roll came about, for the developer label. Empty when it did not use the queue.
    std::string report() const;

    DiceRules rules;

private:
    int repeatSixCount = 0;
    int repeatOneCount = 0;
    std::vector<int> wownumber;
    int drawnSlot_ = 0;
};

} // namespace rules
