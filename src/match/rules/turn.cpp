/*
 * Lists the pawns that a roll can move, and finds the seat that the turn goes to.
 */
#include "match/rules/turn.hpp"

namespace rules {

std::vector<int> movablePawns(const Pawns& pawns, int face, const std::array<bool, pawnsPerSeat>& held) {
    std::vector<int> movable;
    for (int index = 0; index < pawnsPerSeat; ++index)
        if (!held[index] && canMove(pawns[index], face))
            movable.push_back(index);
    return movable;
}

std::optional<Colour> nextSeat(Colour current, const PerColour<bool>& inPlay) {
    // Counts up to the number of colours itself, so that the last step comes back to `current`.
    for (int steps = 1; steps <= static_cast<int>(allColours.size()); ++steps)
        if (inPlay[current + steps])
            return current + steps;
    return std::nullopt;
}

} // namespace rules
