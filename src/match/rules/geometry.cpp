/*
 * Turns board positions into points in cells, and spreads pawns that share a square. The path and
 * the yard are laid out for the lower left corner only, and other corners get them by rotation.
 * The slot functions return an offset and a scale to apply around such a point, and the last
 * function pulls a point back when the picture would cross the frame.
 */
#include "match/rules/geometry.hpp"

namespace rules {

namespace {

/// The path of the lower left seat, from its start to its home.
constexpr auto waypoints = [] {
    struct Leg {
        int dx, dy, length;
    };
    // The lengths add up to 56 steps, which with the start make the 57 positions up to home. A
    // longer sum would write past the array and fail to compile; a shorter one would leave points
    // at the origin.
    constexpr Leg legs[]{{0, -1, 4}, {-1, -1, 1}, {-1, 0, 5}, {0, -1, 2}, {1, 0, 5}, {1, -1, 1},
                         {0, -1, 5}, {1, 0, 2},   {0, 1, 5},  {1, 1, 1},  {1, 0, 5}, {0, 1, 2},
                         {-1, 0, 5}, {-1, 1, 1},  {0, 1, 5},  {-1, 0, 1}, {0, -1, 6}};
    std::array<Point, home> points{Point{6.5, 13.5}};
    int count = 1;
    for (const Leg& leg : legs)
        for (int step = 0; step < leg.length; ++step, ++count)
            points[count] = {points[count - 1].x + leg.dx, points[count - 1].y + leg.dy};
    return points;
}();

constexpr std::array<Point, pawnsPerSeat> yardSpots{{{1.4, 10.4}, {4.6, 10.4}, {1.4, 13.6}, {4.6, 13.6}}};

} // namespace

Point pointOf(int corner, int position, int pawn) {
    // Position 1 is the first waypoint, hence the minus one. A position outside 0 to 57 throws.
    Point point = position == yard ? yardSpots.at(pawn) : waypoints.at(position - 1);
    for (int turn = 0; turn < corner; ++turn)
        point = {boardCells - point.y, point.x};
    return point;
}

Slot stackSlot(int index, int count) {
    struct Grid {
        int columns;
        Point pitch;
        double scale;
    };
    const Grid grid = count <= 1   ? Grid{1, {}, normalPawnScale}
                      : count == 2 ? Grid{2, {0.44, 0}, 0.64}
                      : count <= 4 ? Grid{2, {0.46, 0.36}, 0.54}
                      : count <= 9 ? Grid{3, {0.34, 0.28}, 0.44}
                                   : Grid{4, {0.27, 0.23}, 0.36};
    const int rows = (count + grid.columns - 1) / grid.columns;
    const int row = index / grid.columns;
    // The last row may be short and is centred by its own length. Index 4 of 5 is the second of
    // two pawns in row 1, so its offset is (0.17, 0.14).
    const int inRow = std::min(grid.columns, count - row * grid.columns);
    return {
        {(index % grid.columns - (inRow - 1) / 2.0) * grid.pitch.x, (row - (rows - 1) / 2.0) * grid.pitch.y},
        grid.scale};
}

Slot fileSlot(int index, int count, bool isVertical) {
    constexpr double scaleSize = 0.6;
    // In board units: a row for each count from two.
    using Offsets = std::array<std::array<double, pawnsPerSeat>, pawnsPerSeat - 1>;
    constexpr double d = 0.07;
    constexpr Offsets downwards{
        {{-d, d + 0.02}, {-d, d - 0.04, d + 0.05}, {-d, d - 0.05, d + 0.05, d + 0.15}}};
    constexpr double h = 0.09;
    constexpr Offsets rightwards{{{-h, h}, {h + 0.02, 0.1 - h, -h}, {h + 0.02, 0.1 - h, -h, -h - 0.08}}};
    constexpr double rowDrop = 0.08;

    // The count must be 2 to 4, or the lookup throws. Dividing turns board units into cells: -0.07
    // becomes about -0.17.
    const double along = (isVertical ? downwards : rightwards).at(count - 2).at(index) / unitsPerCell;
    return {isVertical ? Point{0, along} : Point{along, rowDrop / unitsPerCell}, scaleSize};
}

Point keptOnBoard(Point point, double scale) {
    constexpr PawnReach reach;
    constexpr double low = -frameReach;
    constexpr double high = boardCells + frameReach;
    // In the top row, y is 0.5. At scale 0.8 the picture reaches about 1.04 cells up, so y becomes
    // about 0.89.
    return {std::clamp(point.x, low + reach.side * scale, high - reach.side * scale),
            std::clamp(point.y, low + reach.up * scale, high - reach.down * scale)};
}

} // namespace rules
