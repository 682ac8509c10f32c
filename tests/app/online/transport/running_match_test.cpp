/*
 * Checks how a match that is already under way copes with delays, broken links, pauses and
 * leavers. The fixture brings three players to their boards, and the tests then disturb one client
 * and compare what each client believes about turns, seats and lives. Every client keeps its own
 * copy of that state, so a check names the player whose view it reads. Clients are addressed by
 * index, seats by account, one higher.
 */
#include "app/online/transport/table.hpp"
#include "match/dice/colour_dice.hpp"
#include "match/seats/player.hpp"
#include "match/seats/players_group.hpp"

namespace {

/// Three people on their boards. It is the turn of player 2, whose account is 3.
class RunningMatch : public SimulatedTable {
protected:
    void SetUp() override {
        for (int player = 0; player < 3; ++player)
            search(player, 3);
        // Index 2 moves first, which is account 3; the tests rely on that when they call
        // handOver(2).
        expectStart({0, 1, 2}, 2);
        simulation.advance(1s);
    }

    static PlayersGroup& seatOf(int id) { return *GameManager::SharedInstance()->GetPlayerGroup(id); }

    int idInTurn(int player) {
        return as(player, [] { return GameManager::SharedInstance()->seatInTurn()->userDetails->id; });
    }

    void handOver(int player) {
        as(player, [] { transport().finishPlaying(0, false); });
    }

    // The first argument is the index of the viewer, the second the account looked for:
    // seesAsGone(0, 2) asks player 0 about player 1.
    bool seesAsGone(int player, int id) {
        return as(player, [&] { return seatOf(id).isConnectionLost; });
    }
};

TEST_F(RunningMatch, AHandOverWaitsForTheRollBeforeIt) {
    as(2, [] { transport().sendDiceData(2, -1); });
    handOver(2);
    ASSERT_TRUE(await(1, [] { return seatOf(3).die->isRolling(); }));
    simulation.advance(150ms);
    // The hand-over was sent right behind the roll, so the turn must stay with account 3 while its
    // die is rolling.
    ASSERT_TRUE(as(1, [] { return seatOf(3).die->isRolling(); }));
    EXPECT_EQ(idInTurn(1), 3);
    simulation.advance(5s);
    for (int player = 0; player < 3; ++player)
        EXPECT_EQ(idInTurn(player), 1) << player;
}

TEST_F(RunningMatch, ABrokenLinkLosesNothingAndCostsNobodyALife) {
    client(0).network().setReachable(false);
    handOver(2);
    // Six seconds offline stay well within the grace period, so player 0 misses the hand-over but
    // keeps its seat.
    simulation.advance(6s);
    EXPECT_EQ(idInTurn(0), 3);
    client(0).network().setReachable(true);
    simulation.advance(6s);

    for (int player = 0; player < 3; ++player) {
        EXPECT_EQ(idInTurn(player), 1) << player;
        // One digit for each seat: all three still have 3.
        EXPECT_EQ(as(player, [] { return GameManager::SharedInstance()->getLife(); }), "333");
        EXPECT_FALSE(seesAsGone(player, 1));
    }
    EXPECT_FALSE(client(0).shows("connectionLostPanel/btnMenu"));
    handOver(0);
    simulation.advance(1s);
    EXPECT_EQ(idInTurn(2), 2);
}

TEST_F(RunningMatch, ALinkThatStaysBrokenForfeitsTheSeatAfterTheGracePeriod) {
    client(1).network().setReachable(false);
    // Brackets the grace period: the seat is kept at 19 s and lost by 21 s.
    simulation.advance(19s);
    EXPECT_FALSE(seesAsGone(0, 2));
    simulation.advance(2s);
    EXPECT_TRUE(seesAsGone(0, 2));
    EXPECT_TRUE(seesAsGone(2, 2));
    EXPECT_NO_THROW(client(1).tap("connectionLostPanel/btnMenu"));
}

TEST_F(RunningMatch, APausedClientCatchesUpAndMissesNoLeaver) {
    // A paused client stops working while its link stays up, so others must not count it as lost.
    world(1).setPaused(true);
    handOver(2);
    simulation.advance(1s);
    as(2, [] { transport().resetConnection("test"); });
    simulation.advance(12s);
    // Moves a pawn to 5 during the pause, which player 1 can know only by catching up.
    as(0, [] { seatOf(1).validatePositions({1, {5, 0, 0, 0}}); });
    handOver(0);
    simulation.advance(1s);
    EXPECT_FALSE(seesAsGone(0, 2)) << "the link stays up";

    world(1).setPaused(false);
    EXPECT_TRUE(await(1, [] { return appState().canSendData; }));
    EXPECT_TRUE(seesAsGone(1, 3));
    EXPECT_EQ(as(1, [] { return seatOf(1).playerScript[0]->currentPosition; }), 5);
}

using BotMatch = SimulatedTable;

TEST_F(BotMatch, SurvivesABrokenLinkWithItsBots) {
    search(0, 4);
    as(0, [] { transport().sendBotRequest(); });
    expectStart({0}, 0);
    client(0).network().breakSockets();
    simulation.advance(5s);
    EXPECT_EQ(as(0, [] { return photon().TotalBots(); }), 3);

    as(0, [] { transport().finishPlaying(0, false); });
    // Bots have negative numbers, so this holds once a bot has had the turn.
    EXPECT_TRUE(await(0, [] { return transport().lastPlayerId < 0; })) << "a bot's roll is accepted";
}

} // namespace
