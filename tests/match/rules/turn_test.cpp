/*
 * Tests the rules of a turn as separate functions that take plain values and return their answer.
 * afterRoll counts sixes and may forfeit the turn, and movablePawns lists the pawns a face can
 * move. rollsAgain then says whether the face or the move earned another roll, and playsAgain
 * weighs that against whether something moved and the seat is still in play. When the turn passes
 * on, nextSeat and isOver look at the seats in play.
 */
#include "match/rules/turn.hpp"

#include <gmock/gmock.h>

using namespace rules;
using enum Colour;
using testing::ElementsAreArray;

TEST(Turn, APawnMovesOutOnASixAndHomeOnlyByAnExactFace) {
    // Face 5 takes 51 to 56 and 52 to 57 but would take 56 to 61, past home, so pawns 0 and 1 may
    // move. The results are pawn indices from 0, and a pawn already at 57 is not among them.
    const struct {
        Pawns pawns;
        int face;
        std::vector<int> movable;
    } cases[] = {
        {{0, 0, 0, 0}, 5, {}},         {{0, 0, 0, 0}, 6, {0, 1, 2, 3}},
        {{0, 12, 0, 57}, 3, {1}},      {{51, 52, 56, 57}, 1, {0, 1, 2}},
        {{51, 52, 56, 57}, 5, {0, 1}}, {{51, 52, 56, 57}, 6, {0}},
        {{57, 57, 57, 57}, 6, {}},
    };
    for (const auto& [pawns, face, movable] : cases)
        EXPECT_THAT(movablePawns(pawns, face), ElementsAreArray(movable))
            << pawns[0] << ' ' << pawns[1] << ' ' << pawns[2] << ' ' << pawns[3] << " face " << face;
}

TEST(Turn, AHeldPawnMovesForNoFace) {
    // A pawn on its way back to its yard counts as there already, yet the six does not bring it out.
    EXPECT_THAT(movablePawns({0, 0, 30, 57}, 6, {true, false, false, false}), ElementsAreArray({1, 2}));
    // Pawn 2 is held, pawns 0 and 1 need a six, and pawn 3 is home, so nothing is left to move.
    EXPECT_THAT(movablePawns({0, 0, 30, 57}, 2, {false, false, true, false}), testing::IsEmpty());
}

TEST(Turn, TheThirdSixInARowForfeitsAndOnlyAnotherFaceClearsTheCount) {
    // The third six sets the count back to 0 along with the forfeit, so the next six counts as the
    // first again.
    const struct {
        int before;
        int face;
        SixesAfterRoll after;
    } cases[] = {
        {0, 6, {1, false}}, {1, 6, {2, false}}, {2, 6, {0, true}},
        {2, 5, {0, false}}, {1, 1, {0, false}}, {0, 3, {0, false}},
    };
    for (const auto& [before, face, after] : cases) {
        const SixesAfterRoll result = afterRoll(before, face);
        EXPECT_EQ(result.inARow, after.inARow) << before << " then " << face;
        EXPECT_EQ(result.forfeits, after.forfeits) << before << " then " << face;
    }
}

TEST(Turn, ASixACaptureOrAPawnHomeRollsAgainUnlessTheSeatHasFinished) {
    // This overload takes the die face; the one below takes what the move did.
    EXPECT_TRUE(rollsAgain(6));
    for (const int face : {1, 2, 3, 4, 5})
        EXPECT_FALSE(rollsAgain(face)) << face;
    // A finished seat outweighs both a capture and a pawn home, since it has nothing left to move.
    const struct {
        MoveOutcome move;
        bool again;
    } cases[] = {
        {{}, false},
        {{.captured = true}, true},
        {{.reachedHome = true}, true},
        {{.captured = true, .reachedHome = true}, true},
        {{.reachedHome = true, .finishedSeat = true}, false},
        {{.captured = true, .reachedHome = true, .finishedSeat = true}, false},
    };
    for (const auto& [move, again] : cases)
        EXPECT_EQ(rollsAgain(move), again) << move.captured << move.reachedHome << move.finishedSeat;
}

TEST(Turn, TheSeatPlaysAgainOnlyWhenItEarnedItMovedAndIsStillInPlay) {
    // The arguments are, in order, a further roll earned, a move made, and the seat still in play;
    // all three must be true.
    EXPECT_TRUE(playsAgain(true, true, true));
    // A six that moved nothing, or the third six.
    EXPECT_FALSE(playsAgain(true, false, true));
    EXPECT_FALSE(playsAgain(false, true, true));
    // Finished by this move, or gone with its link.
    EXPECT_FALSE(playsAgain(true, true, false));
}

TEST(Turn, TheNextSeatIsTheFirstInPlayAfterTheCurrentInColourOrder) {
    // PerColour lists its values as red, blue, yellow, green, which is also the order in which the
    // turn passes.
    const auto seats = [](bool red, bool blue, bool yellow, bool green) {
        return PerColour<bool>{{red, blue, yellow, green}};
    };
    // The search wraps from Green to Red and tries the current seat last, which is why a lone seat
    // gets its own turn back.
    const struct {
        Colour current;
        PerColour<bool> inPlay;
        std::optional<Colour> next;
    } cases[] = {
        {Red, seats(true, true, true, true), Blue},
        {Green, seats(true, true, true, true), Red},
        {Red, seats(true, false, true, false), Yellow},
        {Yellow, seats(true, false, true, false), Red},
        // A seat that has just finished or left hands on.
        {Blue, seats(true, false, false, true), Green},
        // A lone seat in play plays again; no seat in play, nobody.
        {Yellow, seats(false, false, true, false), Yellow},
        {Red, seats(false, false, false, false), std::nullopt},
    };
    for (const auto& [current, inPlay, next] : cases)
        EXPECT_EQ(nextSeat(current, inPlay), next) << nameOf(current);
}

TEST(Turn, AMatchIsOverWhenAtMostOneSeatIsStillInPlay) {
    EXPECT_FALSE(isOver(PerColour<bool>{{true, false, true, false}}));
    EXPECT_TRUE(isOver(PerColour<bool>{{false, false, true, false}}));
    // An empty initialiser makes all four flags false, so a board with nobody in play counts as
    // over too.
    EXPECT_TRUE(isOver(PerColour<bool>{}));
    EXPECT_TRUE(hasFinished({57, 57, 57, 57}));
    EXPECT_FALSE(hasFinished({57, 57, 56, 57}));
}
