#include "match/rules/board.hpp"

namespace rules {

namespace {

void addVictims(std::vector<PawnId>& victims, Colour seat, const Pawns& pawns, int square) {
    for (int index = 0; index < pawnsPerSeat; ++index)
        if (isOnLoop(pawns[index]) && globalSquare(seat, pawns[index]) == square)
            victims.push_back({seat, index});
}

} // namespace

// The pawns of each seat are looked at apart: with the loop over a seat's pawns inside the loop over seats,
// clang-tidy's check of optional access often ran for more than a quarter of an hour over this function.
std::vector<PawnId> victimsAt(const Positions& positions, Colour mover, int position) {
    std::vector<PawnId> victims;
    if (!isCapturable(position))
        return victims;
    for (const Colour seat : allColours)
        if (seat != mover && positions[seat])
            addVictims(victims, seat, *positions[seat], globalSquare(mover, position));
    return victims;
}

} // namespace rules
