#include "app/boards/offline/offline_game.hpp"
#include "engine/scene/sprites.hpp"
#include "match/dice/dice_sprites.hpp"
#include "match/seats/board_view.hpp"
#include "match/turns/match_link.hpp"
#include "support/fake_match_ports.hpp"

#include <QLineF>

using enum Colour;
using rules::Pawns;

TEST(Turns, TheSixCountCarriesAcrossTurnsAndTheThirdIsForfeited) {
    OfflineGame game(MatchKind::Local, 2);
    // From 55 a six would lead to 61, past home at 57, and the other pawns are already home. The
    // six moves nothing and the turn passes, but it still counts as Red's first.
    game.place(Red, {55, 57, 57, 57});
    game.play(6);
    EXPECT_EQ(game.inTurn(), Yellow) << "a six that moved nothing earns no turn";
    game.play(1);

    game.place(Red, {2, 57, 57, 57});
    // Red's second six in a row, counted across Yellow's turn: the pawn goes from 2 to 8 and Red
    // rolls again. The next six is the third, so the pawn stays on 8 and the turn is lost.
    game.play(6);
    EXPECT_EQ(game.inTurn(), Red);
    game.play(6);
    EXPECT_EQ(game.pawnsOf(Red)[0], 8);
    EXPECT_EQ(game.inTurn(), Yellow);
}

TEST(Turns, OnlyTheDieInTurnRollsAndOnlyOnce) {
    OfflineGame game(MatchKind::Local, 2);
    int rolls = 0;
    MatchEvents::instance().rolled.subscribe(&game.world(), [&](Colour, int) { ++rolls; });
    // Red is in turn, so a roll asked for Yellow must not even raise the event.
    game.match().RollDice(Yellow);
    game.advance(1s);
    EXPECT_EQ(rolls, 0);

    // The taps come at the start, at 100 ms while the die rolls, and at 330 ms, the time roll()
    // allows for it to come to rest. Only the first may count.
    game.tap("red/dice");
    game.advance(100ms);
    game.tap("red/dice");
    game.advance(230ms);
    game.tap("red/dice");
    game.advance(1s);
    EXPECT_EQ(rolls, 1);
}

TEST(Turns, ARealChoiceWaitsForATapAndAStepTakesAFifthOfASecond) {
    OfflineGame game(MatchKind::Local, 2);
    // With a three, the pawns on 6 and 20 can both move. The one in the yard cannot come out, and
    // the one on 55 would overshoot home by one, so neither takes a tap.
    game.place(Red, {6, 20, 0, 55});
    game.roll(3);
    game.advance(5s);
    EXPECT_FALSE(game.canTap("redPawn3/pawn"));
    EXPECT_FALSE(game.canTap("redPawn4/pawn"));

    game.tap("redPawn1/pawn");
    EXPECT_FALSE(game.canTap("redPawn2/pawn"));
    // Three steps of 200 ms make 600 ms, so the pawn must still walk at 590 ms and have stopped at
    // 610 ms.
    game.advance(590ms);
    EXPECT_TRUE(game.pawn(Red, 0).isWalking());
    game.advance(20ms);
    EXPECT_FALSE(game.pawn(Red, 0).isWalking());
    EXPECT_EQ(game.pawnsOf(Red), (Pawns{9, 20, 0, 55}));
}

TEST(Turns, TheMatchStateSaysWhichPawnsMayMoveAndWhichMoveIsUnderWay) {
    OfflineGame game(MatchKind::Local, 2);
    const rules::MatchState& state = game.match().state();
    game.place(Red, {6, 20, 0, 55});
    game.roll(3);
    // These are indices from 0, while the items on the board are named from 1: index 0 is
    // redPawn1.
    EXPECT_EQ(state.movable[Red], (std::vector<int>{0, 1}));
    EXPECT_THAT(state.moving, testing::IsEmpty());

    game.tap("redPawn1/pawn");
    // Emptied as soon as the move begins, so that a second pawn cannot be moved with the same
    // roll.
    EXPECT_THAT(state.movable[Red], testing::IsEmpty()) << "a move has begun";
    EXPECT_FALSE(game.pawn(Red, 1).isPlayerMovable());
    EXPECT_EQ(state.moving, (std::vector<rules::PawnId>{{Red, 0}}));
    game.advance(610ms);
    // The walk is over, but what it earned is settled a tenth of a second later.
    EXPECT_FALSE(game.pawn(Red, 0).isWalking());
    EXPECT_EQ(game.pawn(Red, 0).playerState(), PlayerState::MOVING);
    game.advance(100ms);
    EXPECT_THAT(state.moving, testing::IsEmpty());
    EXPECT_EQ(game.pawn(Red, 0).playerState(), PlayerState::STOP) << "on a safe square";
}

TEST(Turns, WhoPlaysNextAndWhoPlaysAgainGoByTheMatchState) {
    OfflineGame game(MatchKind::Local, 4);
    ASSERT_EQ(game.inTurn(), Blue);
    // Only the match's record changes here; the seat's item is not switched off. The turn order
    // must follow the record.
    game.match().recordLeaving(Yellow);
    game.play(1);
    EXPECT_EQ(game.inTurn(), Green) << "yellow has left, as the match has it";

    game.place(Green, {2, 57, 57, 57});
    game.match().recordLeaving(Green);
    // The pawn goes from 2 to 8, and a six that moves would normally earn another roll. Because
    // Green has left, the turn goes to Red instead.
    game.play(6);
    EXPECT_EQ(game.pawnsOf(Green)[0], 8);
    EXPECT_EQ(game.inTurn(), Red) << "a seat that has left earns no other roll";
}

TEST(Turns, ASeatIsInPlayWhileItsItemIsActiveWhoeverSwitchesIt) {
    OfflineGame game(MatchKind::Local, 4);
    PlayersGroup& yellow = game.match().seat(Yellow);
    ASSERT_TRUE(yellow.isInPlay());
    // Written to the item directly, while the seat is brought back through setActive. Both ways
    // must be noticed, so the seat may not keep a copy that only one of them updates.
    yellow.item()->setProperty("active", false);
    EXPECT_FALSE(yellow.isInPlay());
    EXPECT_EQ(game.match().seatsInPlay().size(), 3);
    setActive(yellow.item(), true);
    EXPECT_TRUE(yellow.isInPlay());
    EXPECT_EQ(game.match().seatsInPlay().size(), 4);
}

TEST(Turns, CapturingFourEarnsTheTurnAndTheyCannotMoveUntilTheyAreBack) {
    OfflineGame game(MatchKind::Local, 2);
    game.place(Red, {9, 0, 0, 0});
    // All four stand where Red lands: its pawn goes from 9 to 10, which is 36 as Yellow counts.
    // The capture earns Red the next turn although it rolled a one.
    game.place(Yellow, {36, 36, 36, 36});
    game.play(1);
    EXPECT_EQ(game.inTurn(), Red);

    Player& victim = game.pawn(Yellow, 3);
    ASSERT_TRUE(victim.isWalking());
    // Even a six, which could bring a pawn out of the yard, must not make a victim movable while
    // it is still walking back.
    victim.SetInteractable(6);
    EXPECT_FALSE(victim.isPlayerMovable());
    // The positions already have the victims gone from square 10 though their pictures are still
    // on the way, so they cannot be captured twice.
    EXPECT_THAT(rules::victimsAt(game.match().positions(), Red, 10), testing::IsEmpty());
    game.advance(2s);
    EXPECT_EQ(victim.playerState(), PlayerState::OUT);
}

TEST(Turns, PawnsOnOneSquareStandApartUntilTheyAreAlone) {
    OfflineGame game(MatchKind::Local, 2);
    const auto at = [&](Colour colour, int index) { return game.pawn(colour, index).item()->position(); };
    game.place(Red, {9, 20, 20, 57});
    game.place(Yellow, {35, 57, 57, 57});
    game.advance(1s);
    // Two pawns are moved apart by equal amounts, so the middle between them is the centre of the
    // square, where a pawn left alone must stand.
    const QPointF safeSquare = (at(Red, 0) + at(Yellow, 0)) / 2;
    const QPointF plainSquare = (at(Red, 1) + at(Red, 2)) / 2;
    EXPECT_NE(at(Red, 0), safeSquare);
    EXPECT_NE(at(Red, 1), plainSquare);

    game.roll(1);
    // Red's third pawn leaves its partner alone on 20. Yellow's only pawn still on the way then
    // moves off the safe square, which leaves Red's first pawn alone as well.
    game.tap("redPawn3/pawn");
    game.advance(1s);
    game.play(1);
    EXPECT_EQ(at(Red, 0), safeSquare);
    EXPECT_EQ(at(Red, 1), plainSquare);
}

TEST(Turns, NoPawnOfAStackCoversAnotherOnEitherBoard) {
    for (const bool isFancy : {false, true}) {
        OfflineGame game(MatchKind::Local, 4, false, isFancy);
        // The stacks are two pairs, three pawns next to a single one, and all four together.
        // Comparing all the pawns also catches a stack that spreads into the neighbouring square.
        for (const Pawns& pawns : {Pawns{3, 3, 54, 54}, Pawns{4, 4, 4, 5}, Pawns{6, 6, 6, 6}}) {
            for (const Colour colour : {Red, Blue}) {
                game.place(colour, pawns);
                game.advance(1s);
                for (int one = 0; one < 4; ++one)
                    for (int other = 0; other < one; ++other)
                        EXPECT_GT(QLineF(game.pawn(colour, one).item()->position(),
                                         game.pawn(colour, other).item()->position())
                                      .length(),
                                  6)
                            << nameOf(colour) << " on " << pawns[0] << (isFancy ? ", fancy" : "");
            }
        }
    }
}

TEST(Turns, EveryPawnIsDrawnWithinTheBoardInItsYardAndOnEverySquareOfEitherBoard) {
    for (const bool isFancy : {false, true}) {
        OfflineGame game(MatchKind::Local, 4, false, isFancy);
        // The pawns' layer counts from the board's upper left corner.
        const double cell = game.match().board->cellSize;
        // A drawing may reach over the outer cells by the width of the frame; the half unit on top
        // is tolerance for rounding.
        const double reach = rules::frameReach * cell + 0.5;
        const QRectF board(-reach, -reach, rules::boardCells * cell + 2 * reach,
                           rules::boardCells * cell + 2 * reach);
        // Starts in the yard and stops before home, which this test leaves out.
        for (int position = rules::yard; position < rules::home; ++position) {
            for (const Colour colour : allColours)
                game.place(colour, {position, position, position, position});
            game.advance(500ms);
            for (const Colour colour : allColours) {
                for (int index = 0; index < rules::pawnsPerSeat; ++index) {
                    const Player& pawn = game.pawn(colour, index);
                    // Measures the drawing inside the picture, mapped into the pawns' layer, so
                    // that any scale or offset on the way counts too.
                    const QQuickItem* drawing = pawn.imgPlayerObj->childItems().at(0);
                    const QRectF drawn =
                        drawing->mapRectToItem(pawn.item()->parentItem(), drawing->boundingRect());
                    EXPECT_TRUE(board.contains(drawn))
                        << nameOf(colour) << index << " on " << position << (isFancy ? ", fancy" : "");
                }
            }
        }
    }
}

TEST(Turns, AMovablePawnTakesATapOnItsHeadAndDoesNotGrowOverACrowd) {
    OfflineGame game(MatchKind::Local, 2);
    game.place(Red, {9, 0, 0, 0});
    // Yellow's 35 is Red's 9, so four pawns crowd one square. Red's pawn there becomes movable
    // with the six but must keep the scale of its neighbours.
    game.place(Yellow, {35, 35, 35, 0});
    game.advance(1s);
    game.roll(6);
    EXPECT_EQ(game.pawn(Red, 0).picture->scale(), game.pawn(Yellow, 0).picture->scale());
    // Index 0 is the pawn in the crowd and index 1 one in the yard, which the six also makes
    // movable. Both must take a tap 36 above the origin of their picture.
    for (const int index : {0, 1}) {
        const Player& pawn = game.pawn(Red, index);
        EXPECT_TRUE(pawn.boxCollider->contains(pawn.boxCollider->mapFromItem(pawn.picture, {0, -36})))
            << index;
    }
}

TEST(Turns, QuittingUnderThePawnHintDoesNotCountAsFollowingIt) {
    OfflineGame game(MatchKind::Computer, 2, true);
    game.roll(6);
    ASSERT_TRUE(game.shows("TokenTuto"));
    game.back();
    game.tap("QuitScreen/btnYes");
    game.advance(1s);
    // Leaving the board ends the hint without a pawn having been tapped, so the flag must stay 0
    // and the hint can show again.
    EXPECT_EQ(prefs().getInt(pref::TokenTuto), 0);
}

TEST(Turns, EachHintShowsUntilItHasBeenFollowedOnce) {
    OfflineGame game(MatchKind::Computer, 2, true);
    EXPECT_TRUE(game.shows("DiceTuto"));
    game.roll(6);
    game.advance(3s);
    EXPECT_FALSE(game.shows("DiceTuto"));
    EXPECT_TRUE(game.shows("TokenTuto")) << "and no pawn comes out by itself";

    game.tap("bluePawn2/pawn");
    game.advance(2s);
    EXPECT_FALSE(game.shows("TokenTuto") || game.shows("DiceTuto"));
    // Both flags were set to 0 before the board loaded, so a sum of 2 means that both hints were
    // recorded as followed.
    EXPECT_EQ(prefs().getInt(pref::DiceTuto) + prefs().getInt(pref::TokenTuto), 2);
}

TEST(Dice, OnlyThePlayersOwnDieWearsTheSkinAndEveryPictureExists) {
    TestGame game;
    appState().setSelectedDice(eDiceType::KADET_1);
    game.playComputer(2, Red);
    game.advance(600ms);
    EXPECT_EQ(spriteOf(OfflineGame::match().seat(Red).die->diceObj), "Dice/kadet_1/1");
    EXPECT_EQ(spriteOf(OfflineGame::match().seat(Yellow).die->diceObj), "Dice/yellow/1");

    Sprites& sprites = game.world().sprites();
    // Asks for the six of each skin, since a folder could exist with some of its faces absent. The
    // last enumerator, MAX, is only the bound.
    for (int skin = 1; skin < static_cast<int>(eDiceType::MAX); ++skin)
        EXPECT_TRUE(sprites.exists(diceFaceSprite(diceFolder(diceTypeFrom(skin), true), 6))) << skin;
    EXPECT_TRUE(sprites.exists("DiceAnimation/green/012"));
    // Near misses that must not resolve: a frame number without its leading zero, a seventh face,
    // and a folder for a skin that does not exist.
    for (const char* unknown : {"DiceAnimation/green/12", "Dice/green/7", "Dice/max/1"})
        EXPECT_FALSE(sprites.exists(unknown)) << unknown;
}

TEST(Turns, TheMatchIsCheckedAfterEveryMoveAndKeepsWhatThePawnsShow) {
    OfflineGame game(MatchKind::Local, 2);
    // Red's first pawn and yellow's share square 10, which is not safe: no move could have left them so.
    game.place(Red, {10, 20, 0, 0});
    game.place(Yellow, {36, 0, 0, 0});
    game.roll(3);
    EXPECT_THAT(game.takeErrors(), testing::IsEmpty()) << "a board that is set is not a move";
    // The pawn that moves, from 20 to 23, has nothing to do with the shared square: the check
    // after a move covers the whole board.
    game.tap("redPawn2/pawn");
    game.advance(2s);
    EXPECT_THAT(game.takeErrors(),
                testing::ElementsAre("The match breaks a rule after a move: yellow and red share square 10, "
                                     "which is not safe"));

    const rules::MatchState& state = game.match().state();
    EXPECT_EQ(state.positions[Red], (Pawns{10, 23, 0, 0}));
    EXPECT_EQ(state.positions[Yellow], (Pawns{36, 0, 0, 0}));
    // Blue does not take part, so it has no positions at all, which differs from four pawns in the
    // yard.
    EXPECT_FALSE(state.positions[Blue]);
    EXPECT_EQ(state.turn, Yellow);
}

TEST(Turns, TheStateCountsSixesAcrossTurnsAndRanksTheFinishers) {
    OfflineGame game(MatchKind::Local, 3);
    const rules::MatchState& state = game.match().state();
    const Colour first = game.inTurn();
    // A six from 55 overshoots home, so nothing moves and the turn passes, yet the count of sixes
    // stays at 1.
    game.place(first, {55, 57, 57, 57});
    game.play(6);
    EXPECT_EQ(state.sixesInARow[first], 1);
    EXPECT_NE(state.turn, first);
    // The turn has passed, so this finishes the second seat. With three players the match goes on,
    // and the turn must belong to a seat still in play.
    game.finishSeat();
    EXPECT_EQ(state.ranks.size(), 1);
    EXPECT_FALSE(state.isInPlay(state.ranks.front()));
    EXPECT_TRUE(state.turn && state.isInPlay(*state.turn));
}

namespace {

/// Records whether a board tells the network that the player is busy.
class RecordingLink final : public FakeMatchLink {
public:
    // Kept in the order of the calls, so the last entry is what the network was told most
    // recently.
    std::vector<bool> busy;

    void setPawnWalking(bool isWalking) override { busy.push_back(isWalking); }
    int lastSenderId() const override { return 0; }
};

} // namespace

TEST(Turns, TheBoardReachesTheNetworkOnlyThroughTheLinkThatWasProvided) {
    const auto link = std::make_shared<RecordingLink>();
    // Provided just before the board loads, so that the board finds this link when it starts. The
    // test keeps its own pointer to read the record.
    OfflineGame game(MatchKind::Local, 2, [&](World& world) { world.provide<MatchLink>(link); });
    link->busy.clear(); // What the board said as it started.
    game.place(Red, {6, 20, 0, 0});
    game.roll(3);
    game.tap("redPawn1/pawn");
    game.advance(100ms);
    EXPECT_THAT(link->busy, testing::ElementsAre(true)) << "a walking pawn holds back what arrives";
    game.advance(2s);
    EXPECT_THAT(link->busy, testing::Contains(false));
    // The last word must be that the player is free, or the link would still take the player for
    // busy after the walk.
    EXPECT_FALSE(link->busy.back());
    EXPECT_FALSE(game.match().isOnline());
}

TEST(Turns, TheBoardsBannerFollowsTheQuitDialogThroughTheHostThatWasProvided) {
    const auto host = std::make_shared<FakeMatchHost>();
    OfflineGame game(MatchKind::Computer, 2, [&](World& world) { world.provide<MatchHost>(host); });
    game.advance(1s);
    EXPECT_THAT(host->asked, testing::ElementsAre("banner InGame_ComputerMode at the top"));
    host->asked.clear();
    game.back();
    game.tap("QuitScreen/btnNo");
    game.advance(1s);
    // The exact order matters: the dialog brings its own banner, closing it takes that banner
    // away, and only then does the board's banner return.
    EXPECT_THAT(host->asked, testing::ElementsAre("banner Banner_QuitGame at the bottom", "no banner",
                                                  "banner InGame_ComputerMode at the top"));
}
