#include "match/rules/board.hpp"

namespace rules {

std::vector<PawnId> victimsAt(const Positions& positions, Colour mover, int position) {
    std::vector<PawnId> victims;
    if (!isCapturable(position))
        return victims;
    for (const Colour seat : allColours) {
        if (seat == mover || !positions[seat])
            continue;
        for (int index = 0; index < pawnsPerSeat; ++index) {
            const int other = (*positions[seat])[index];
            if (isOnLoop(other) && globalSquare(seat, other) == globalSquare(mover, position))
                victims.push_back({seat, index});
        }
    }
    return victims;
}

} // namespace rules
