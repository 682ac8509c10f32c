/*
 * Tests check, which answers std::nullopt for a state that keeps the rules of the match and
 * otherwise a text naming what is broken. Both tests start from twoSeats and change a copy: the
 * first builds unusual but allowed states, the second spoils the state and looks for a fragment of
 * the message. A pawn's position counts from its own yard, 0, to home, 57, so two colours can
 * share a square at different positions.
 */
#include "match/rules/match_state.hpp"

#include <gmock/gmock.h>

using namespace rules;
using enum Colour;
using testing::HasSubstr;

namespace {

/// Red and yellow at the board, red to play.
MatchState twoSeats() {
    // Yellow's positions lie 26 squares further round the ring of 52, so its 30 is square 30 + 26
    // - 52 = 4, clear of Red's pawns on 5 and 20.
    MatchState state;
    state.positions[Red] = Pawns{0, 5, 20, 57};
    state.positions[Yellow] = Pawns{0, 0, 30, 52};
    state.turn = Red;
    return state;
}

} // namespace

TEST(MatchState, AStateThatTheRulesAllowHoldsEveryInvariant) {
    EXPECT_EQ(check(twoSeats()), std::nullopt);

    MatchState stacked = twoSeats();
    // Red's 9 and yellow's 35 are both square 9, which is safe; a stack of one colour is no fault either.
    (*stacked.positions[Red])[1] = 9;
    (*stacked.positions[Yellow])[0] = 35;
    (*stacked.positions[Red])[0] = 20;
    // Two is the highest count a state may hold; the cases below reject three.
    stacked.sixesInARow[Red] = 2;
    EXPECT_EQ(check(stacked), std::nullopt);

    MatchState finished = twoSeats();
    finished.positions[Red] = Pawns{57, 57, 57, 57};
    finished.ranks = {Red};
    // Red's finish leaves Yellow alone in play, so nobody has the turn.
    finished.turn = std::nullopt;
    EXPECT_EQ(check(finished), std::nullopt);

    // A seat that left keeps its pawns where they stood, and nobody captures them.
    MatchState departed = twoSeats();
    (*departed.positions[Yellow])[2] = 20;
    departed.left[Yellow] = true;
    EXPECT_EQ(check(departed), std::nullopt);

    // While a move is under way its pawn may pass another colour's, and its seat's finish is not counted yet.
    MatchState passing = twoSeats();
    (*passing.positions[Yellow])[2] = 46;
    // Yellow's 46 is Red's square 20, which is unsafe; with no move under way the same placing is
    // an error in the next test.
    passing.moving = {{Yellow, 2}};
    EXPECT_EQ(check(passing), std::nullopt);
    MatchState arriving = twoSeats();
    arriving.positions[Red] = Pawns{57, 57, 57, 57};
    // Four pawns home without a rank pass because a move of one of them is still under way;
    // without it this is the "four home, yet unranked" case below.
    arriving.moving = {{Red, 3}};
    EXPECT_EQ(check(arriving), std::nullopt);
}

TEST(MatchState, EachBrokenInvariantIsNamed) {
    const struct {
        const char* what;
        void (*spoil)(MatchState&);
        const char* named;
    } cases[] = {
        {"a pawn past home", [](MatchState& s) { (*s.positions[Red])[0] = 58; }, "outside 0 to 57"},
        {"a pawn before the yard", [](MatchState& s) { (*s.positions[Yellow])[3] = -1; }, "outside 0 to 57"},
        {"three sixes kept", [](MatchState& s) { s.sixesInARow[Red] = 3; }, "sixes in a row"},
        {"a rank with a pawn out", [](MatchState& s) { s.ranks = {Red}; }, "without all four pawns home"},
        {"ranked twice",
         [](MatchState& s) {
             s.positions[Red] = Pawns{57, 57, 57, 57};
             s.ranks = {Red, Red};
             s.turn = Yellow;
         },
         "ranked twice"},
        {"finished and left",
         [](MatchState& s) {
             s.positions[Red] = Pawns{57, 57, 57, 57};
             s.ranks = {Red};
             s.left[Red] = true;
             s.turn = Yellow;
         },
         "both finished and left"},
        {"four home, yet unranked",
         [](MatchState& s) {
             s.positions[Red] = Pawns{57, 57, 57, 57};
             s.turn = Yellow;
         },
         "all four pawns home"},
        {"an absent seat ranked", [](MatchState& s) { s.ranks = {Blue}; }, "not at the board"},
        {"two colours on an unsafe square", [](MatchState& s) { (*s.positions[Yellow])[2] = 46; },
         "share square 20"},
        {"the turn on an absent seat", [](MatchState& s) { s.turn = Green; }, "not in play"},
        {"the turn on a seat that left",
         [](MatchState& s) {
             // With Blue seated, two seats remain in play after Red leaves, so the turn that Red
             // still holds is what is wrong.
             s.positions[Blue] = Pawns{0, 0, 0, 0};
             s.left[Red] = true;
         },
         "not in play"},
    };
    for (const auto& [what, spoil, named] : cases) {
        MatchState state = twoSeats();
        spoil(state);
        const std::optional<std::string> broken = check(state);
        // Stops here when nothing was reported, because the next line reads the optional.
        ASSERT_TRUE(broken.has_value()) << what;
        EXPECT_THAT(*broken, HasSubstr(named)) << what;
    }
}
