#pragma once

#include "match/rules/board.hpp"

namespace rules {

inline constexpr int boardCells = 15;

/// A point of the board in cells, from its upper left corner.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

/// Corners count clockwise from the lower left, as the seats do from the one that sits there.
constexpr int cornerOf(Colour seat, Colour lowerLeft) {
    return indexOf(seat + -indexOf(lowerLeft));
}

/// Where a pawn of the seat in `corner` stands. Only in the yard has each pawn a spot of its own.
Point pointOf(int corner, int position, int pawn);

/// One pawn's place among several on a square.
struct Slot {
    Point offset;
    double scale;
};

/// The size of a pawn that has a square to itself; in the yard it is 1.
inline constexpr double normalPawnScale = 0.8;

Slot stackSlot(int index, int count);

inline constexpr double unitsPerCell = 0.42; ///< Chosen so that a step, its pause included, takes 0.2 s.

/// A place in a single, overlapping file of two to four pawns.
Slot fileSlot(int index, int count, bool isVertical);

/// How far a pawn's picture reaches from the point that it stands on, in cells at scale 1 (Pawn.qml draws it
/// so on cells of 34).
struct PawnReach {
    double up = 44.0 / 34;
    double down = 16.0 / 34;
    double side = 23.0 / 34;
};

/// How far beyond the fifteen cells a pawn may lean over the board's frame.
inline constexpr double frameReach = 0.15;

/// Where a pawn drawn at `scale` stands so that all of it stays on the board: the point itself unless the
/// picture would reach past the frame, as a pawn in the top row's does.
Point keptOnBoard(Point point, double scale);

} // namespace rules
