/*
 * Checks the board's rules, the computer's choice of pawn and the geometry of the squares against
 * small boards and exhaustive loops. Positions are counted from each seat's own start, so two
 * pawns meet only once both are turned into squares of the shared 52-square loop, whose numbers
 * are Red's. The choice tests filter the pawns with `canMove` first, as the chooser takes the
 * movable ones as input. A seat without pawns is `nullopt`.
 */
#include "match/rules/computer_player.hpp"
#include "match/rules/geometry.hpp"
#include "match/rules/weighted_dice.hpp"

#include <gmock/gmock.h>

#include <cmath>

using namespace rules;
using enum Colour;

TEST(Board, LandingCapturesAWholeStackButNotOnSafeSquaresOrOffTheLoop) {
    // Blue's 44 is square 5, its 48 is square 9, and its yard counts as square 13.
    const Positions board{Pawns{5, 5, 9, 53}, Pawns{44, 48, 44, 0}, std::nullopt, Pawns{53, 0, 0, 0}};
    // Blue's 44 + 13 = 57, less 52, is 5, so both its pawns there fall, while Red's own two on
    // that square do not.
    EXPECT_THAT(victimsAt(board, Red, 5), testing::ElementsAre(PawnId{Blue, 0}, PawnId{Blue, 2}));
    // 9 is a safe square with a Blue pawn on it, 13 meets only Blue's yard, and 53 is past the
    // loop, where the last seat's 53 is another square.
    for (const int harmless : {9, 13, 53})
        EXPECT_THAT(victimsAt(board, Red, harmless), testing::IsEmpty()) << harmless;
}

TEST(Board, APawnLeavesItsYardOnASixAlone) {
    // Red's other pawn stands on a safe square with no safe square within reach, so it is the computer's
    // plain choice unless the pawn in the yard may come out.
    const Positions board{Pawns{yard, 40, home, home}, std::nullopt, Pawns{home, home, home, home},
                          std::nullopt};
    const DiceRules launchOnly{.Rule11_LaunchACoin = 1};
    for (int face = 1; face <= highestFace; ++face) {
        const bool comesOut = face == 6;
        SCOPED_TRACE(face);
        EXPECT_EQ(canMove(yard, face), comesOut);
        std::vector<int> movable;
        for (int pawn = 0; pawn < pawnsPerSeat; ++pawn)
            if (canMove(board[Red]->at(pawn), face))
                movable.push_back(pawn);
        // With a six both pawns 0 and 1 can move and leaving the yard wins; on 1 to 5 only pawn 1
        // is movable.
        EXPECT_EQ(computerCandidates(board, Red, movable, face), std::vector{comesOut ? 0 : 1});
        EXPECT_EQ(std::ranges::count(getWowNumbers(launchOnly, board, Red), face), comesOut ? 1 : 0);
    }
}

TEST(Geometry, EveryPathIsUnbrokenAndAllColoursAgreeOnTheLoop) {
    for (const Colour seat : allColours) {
        for (int position = start; position < home; ++position) {
            const Point here = pointOf(indexOf(seat), position, 0);
            const Point next = pointOf(indexOf(seat), position + 1, 0);
            // The larger of the two differences, so a diagonal step at a corner passes while a gap
            // or a repeated point fails.
            EXPECT_EQ(std::max(std::abs(next.x - here.x), std::abs(next.y - here.y)), 1) << position;
            if (const int square = globalSquare(seat, position); isOnLoop(square)) {
                EXPECT_EQ(here, pointOf(0, square, 0)) << nameOf(seat) << position;
            }
        }
    }
}

TEST(Geometry, StacksOfUpToSixteenStandApartWithinTheirSquare) {
    for (int count = 1; count <= 16; ++count) {
        std::vector<Point> taken;
        for (int index = 0; index < count; ++index) {
            const Point offset = stackSlot(index, count).offset;
            EXPECT_LT(std::max(std::abs(offset.x), std::abs(offset.y)), 0.5);
            // Compares exactly: offsets must differ, by however little.
            EXPECT_THAT(taken, testing::Not(testing::Contains(offset)));
            taken.push_back(offset);
        }
    }
}

TEST(Geometry, EveryPawnStaysOnTheBoardAndOnItsSquareAtEveryStackSize) {
    // One lone pawn, 135 stack slots (the counts from 2 to 16 added up) and the files in both
    // directions, each tried on every square from all four corners.
    std::vector<Slot> slots{{{}, normalPawnScale}};
    for (int count = 2; count <= 16; ++count)
        for (int index = 0; index < count; ++index)
            slots.push_back(stackSlot(index, count));
    for (int count = 2; count <= pawnsPerSeat; ++count)
        for (int index = 0; index < count; ++index)
            for (const bool isVertical : {false, true})
                slots.push_back(fileSlot(index, count, isVertical));
    constexpr PawnReach reach;
    // A pawn may overhang the board by `frameReach`; the rest absorbs rounding.
    constexpr double edge = frameReach + 1e-9;
    for (int corner = 0; corner < 4; ++corner) {
        for (int position = start; position <= home; ++position) {
            const Point square = pointOf(corner, position, 0);
            for (const Slot& slot : slots) {
                const Point laid{square.x + slot.offset.x, square.y + slot.offset.y};
                const Point at = keptOnBoard(laid, slot.scale);
                SCOPED_TRACE(testing::Message() << corner << " " << position << " " << slot.scale);
                EXPECT_GE(at.y - reach.up * slot.scale, -edge);
                EXPECT_LE(at.y + reach.down * slot.scale, boardCells + edge);
                EXPECT_GE(at.x - reach.side * slot.scale, -edge);
                EXPECT_LE(at.x + reach.side * slot.scale, boardCells + edge);
                // Never pushed off towards the next square.
                EXPECT_LT(std::max(std::abs(at.x - laid.x), std::abs(at.y - laid.y)), 0.5);
            }
        }
    }
}

TEST(ComputerPlayer, FollowsItsOrderOfPriorities) {
    // Red chooses. Yellow's position p is square p + 26, and its yard is square 26.
    const struct {
        const char* why;
        Pawns red;
        // A pawn at 24 is square 50, five steps behind Red's 3 across the end of the loop, and
        // counts as a threat.
        Pawns yellow;
        int face;
        // Compared whole, so order and repeats count: in {1, 1} pawn 1 on 30 flees Yellow's 2 and
        // 3, which are squares 28 and 29, and is listed once for each.
        std::vector<int> expected;
    } cases[]{
        {"a capture before a finish", {51, 24, 57, 57}, {4, 2, 2, 2}, 6, {1}},
        {"a finish before an escape", {45, 51, 57, 57}, {16, 2, 2, 2}, 6, {1}},
        {"a late escape before coming out", {0, 45, 57, 57}, {16, 2, 2, 2}, 6, {1}},
        {"coming out before an early escape", {0, 30, 0, 57}, {2, 2, 2, 2}, 6, {0, 2}},
        {"an escape, once for each threat, before safety", {7, 30, 57, 57}, {2, 3, 20, 20}, 2, {1, 1}},
        {"a threat across the end of the loop", {10, 3, 57, 57}, {24, 2, 2, 2}, 2, {1}},
        {"but none from just behind there", {10, 3, 57, 57}, {28, 2, 2, 2}, 2, {0}},
        {"safety before a plain move", {10, 12, 57, 57}, {2, 2, 2, 2}, 2, {1}},
        {"the first pawn that is not safe", {9, 15, 16, 57}, {2, 2, 2, 2}, 2, {1}},
        {"any, when all are safe", {9, 14, 57, 57}, {2, 2, 2, 2}, 2, {0, 1}},
        {"a phantom capture of a pawn in its yard", {12, 24, 57, 57}, {0, 2, 2, 2}, 2, {1}},
        {"a phantom capture beyond the loop", {12, 52, 57, 57}, {57, 2, 2, 2}, 2, {1}},
        {"nothing to move", {0, 0, 57, 57}, {2, 2, 2, 2}, 2, {}},
    };
    for (const auto& test : cases) {
        std::vector<int> movable;
        for (int pawn = 0; pawn < pawnsPerSeat; ++pawn)
            if (canMove(test.red[pawn], test.face))
                movable.push_back(pawn);
        const Positions board{test.red, std::nullopt, test.yellow, std::nullopt};
        // In the first case pawn 1 goes 24 + 6 = 30, where Yellow's 4 + 26 stands, and so beats
        // pawn 0, which would finish at 51 + 6 = 57.
        EXPECT_EQ(computerCandidates(board, Red, movable, test.face), test.expected) << test.why;
    }
}
