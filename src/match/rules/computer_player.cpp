/*
 * Sorts the movable pawns into lists by what a move would achieve or escape, then returns the
 * first list that is not empty. The lists are independent, so a pawn may stand in several. If all
 * are empty, a fallback picks from the movable pawns.
 */
#include "match/rules/computer_player.hpp"

namespace rules {

namespace {

constexpr int NERAEST_VALUE = 40;
constexpr int MINIMUM_DIST = 6;

constexpr bool isThreat(int square, int opponent) {
    // For square 20, opponents on 15 to 19 count: one to five steps behind.
    return square > MINIMUM_DIST ? opponent > square - MINIMUM_DIST && opponent < square
                                 : opponent > square + loopLength - MINIMUM_DIST;
}

std::vector<int> opponentSquares(const Positions& positions, Colour seat) {
    std::vector<int> squares;
    for (const Colour other : allColours)
        if (other != seat && positions[other])
            for (const int position : *positions[other])
                squares.push_back(globalSquare(other, position));
    return squares;
}

} // namespace

std::vector<int> computerCandidates(const Positions& positions, Colour seat, const std::vector<int>& movable,
                                    int face) {
    // The seat must have pawns in positions; value() throws if it has none.
    const Pawns& pawns = positions[seat].value();
    const std::vector<int> opponents = opponentSquares(positions, seat);
    std::vector<int> CanCatchPlayer, CanPassPlayer, CanOutOnGoingHome, CanOpenPlayerfromOut, CanOut,
        CanGoSafe;
    for (const int pawn : movable) {
        const int position = pawns.at(pawn);
        if (position == yard && leavesYard(face))
            CanOpenPlayerfromOut.push_back(pawn);
        if (position + face == home)
            CanPassPlayer.push_back(pawn);
        if (isSafe(position + face))
            CanGoSafe.push_back(pawn);
        // A pawn is added once for each opponent that matches, so two opponents on its target
        // square double its chance.
        for (const int opponent : opponents) {
            if (opponent == globalSquare(seat, position, face))
                CanCatchPlayer.push_back(pawn);
            if (!isCapturable(position) || !isThreat(globalSquare(seat, position), opponent))
                continue;
            CanOut.push_back(pawn);
            // Since the position is capturable, this means 41 to 51 without the safe 48.
            if (position > NERAEST_VALUE)
                CanOutOnGoingHome.push_back(pawn);
        }
    }

    // The order is the priority: a capture beats finishing, and a safe square comes last.
    for (const auto* best :
         {&CanCatchPlayer, &CanPassPlayer, &CanOutOnGoingHome, &CanOpenPlayerfromOut, &CanOut, &CanGoSafe})
        if (!best->empty())
            return *best;
    // Takes the first pawn not on a safe square, which includes pawns in the yard or home column.
    // If there is none, all movable pawns stay candidates.
    const auto exposed = std::ranges::find_if(movable, [&](int pawn) { return !isSafe(pawns[pawn]); });
    return exposed == movable.end() ? movable : std::vector{*exposed};
}

} // namespace rules
