#pragma once

#include "match/rules/colour.hpp"

#include <algorithm>
#include <vector>

/// A position is local to a colour: 0 the yard, 1 to 51 the shared loop, 52 to 56 the home column, 57 home.
/// A square is a place on the loop as all colours count it, 1 to 52.
namespace rules {

inline constexpr int pawnsPerSeat = 4;
inline constexpr int highestFace = 6;
inline constexpr int yard = 0;
inline constexpr int start = 1;
inline constexpr int lastOnLoop = 51;
inline constexpr int home = 57;
inline constexpr int loopLength = 52;
inline constexpr int noSquare = -1;
/// The same numbers as positions and as squares.
inline constexpr std::array safeSquares{1, 9, 14, 22, 27, 35, 40, 48};

using Pawns = std::array<int, pawnsPerSeat>;
/// Nothing for a seat that does not count.
using Positions = PerColour<std::optional<Pawns>>;

struct PawnId {
    Colour seat;
    int index;

    bool operator==(const PawnId&) const = default;
};

constexpr bool isSafe(int position) {
    return std::ranges::find(safeSquares, position) != safeSquares.end();
}

constexpr bool isOnLoop(int position) {
    return position >= start && position <= lastOnLoop;
}

constexpr bool isCapturable(int position) {
    return isOnLoop(position) && !isSafe(position);
}

/// The square `steps` ahead, as if the loop went on; `noSquare` for a pawn that has left the loop. A pawn in
/// its yard counts as standing just before its start.
constexpr int globalSquare(Colour colour, int position, int steps = 0) {
    if (position > lastOnLoop)
        return noSquare;
    const int square = position + steps + indexOf(colour) * loopLength / 4;
    return square > loopLength ? square - loopLength : square;
}

/// The one rule of coming out: a pawn leaves its yard on a six.
constexpr bool leavesYard(int face) {
    return face == highestFace;
}

/// Nothing blocks a pawn: it needs a six to come out and an exact face to finish.
constexpr bool canMove(int position, int face) {
    return position + face <= home && (position != yard || leavesYard(face));
}

constexpr int destination(int position, int face) {
    return position == yard ? start : position + face;
}

/// Every pawn that a pawn of `mover` captures by ending its move on `position`.
std::vector<PawnId> victimsAt(const Positions& positions, Colour mover, int position);

} // namespace rules
