#pragma once

#include "match/rules/board.hpp"

namespace rules {

/// The pawns among which the computer picks at random; one that is listed twice has twice the chance. Empty
/// when `movable` is.
///
/// The computer reads the board loosely: it sees a waiting pawn just before its start, takes everything
/// beyond the loop for one square, and forgets that safe squares protect its target.
std::vector<int> computerCandidates(const Positions& positions, Colour seat, const std::vector<int>& movable,
                                    int face);

} // namespace rules
