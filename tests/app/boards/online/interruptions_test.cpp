/*
 * Checks how online matches survive pauses, broken links, lost messages and players who quit. The
 * tests disturb a client through its world, its network or appState().canSendData, let simulated
 * time pass, and then compare boards, screens and wallets. In seatOf(owner, viewer) the second
 * index says whose copy of the seat is meant, and a client's own copy can differ from the others'
 * until a message or a reconnect answer brings them together. Singletons belong to the current
 * world, so calls on them run inside table.on or under a World::Scope.
 */
#include "app/boards/online/checked_table.hpp"
#include "match/dice/colour_dice.hpp"
#include "match/seats/players_group.hpp"
#include "match/view/screens/board_rotation_handller.hpp"

namespace {

void quit(GameClient& client) {
    client.tap("btnBack");
    client.tap("QuitScreen/btnYes");
}

/// Takes the board back to before its first turn: waiting, and with the fee still in the wallet.
void reopenBoard(CheckedTable& table, int index) {
    // The board took the fee when it was first opened. Paying it back puts the wallet at 1000
    // again, so a later gain of 0 means that nothing was charged.
    table.on(index, [] {
        appState().UpdateCoin(OnlineTable::fee);
        World::current().scenes().load(scene::OnLineMultiplayer);
    });
    table.advance(1s);
    // A failure here leaves only this helper; the calling test runs on with the failure recorded.
    ASSERT_TRUE(table[index].shows("waitingScreen"));
}

} // namespace

TEST(Interruptions, WhoFinishedAndWentDuringAPauseIsTheWinnerAndNoLeaver) {
    CheckedTable table(2, 2);
    table[0].world().setPaused(true);
    table.on(1, [&] {
        // Pawns are home at 57, so the last one needs a single step. Client 0 is paused and can
        // learn of the finish only after it resumes, when it must not take the silent winner for a
        // player who left.
        table.seatOf(1, 1).validatePositions({0, {56, 57, 57, 57}});
        table.seatOf(1, 1).die->rollOpponentDiceValue(0);
    });
    table.advance(40s);
    table[0].world().setPaused(false);
    table.advance(30s);
    EXPECT_TRUE(table[0].shows("winnerScreen/lose"));
    EXPECT_EQ(table.gain(0), -OnlineTable::fee);
    EXPECT_EQ(table.gain(1), OnlineTable::prizes[0] - OnlineTable::fee);
}

TEST(Interruptions, AClientThatIsInStepStillTakesTheWinnersOfItsReconnectAnswer) {
    CheckedTable table(4, 2);
    // A message that brings the finish into the room's record, and that no board acts on.
    table.on(1, [&] {
        // This changes only client 1's own copy. The message after it carries the positions to the
        // room.
        table.seatOf(1, 1).validatePositions({0, {57, 57, 57, 57}});
        WebSocketController::SharedInstance()->sendDiceData(dice_code::livesReply, 0);
    });
    table.advance(2s);
    // Proves that the message alone ranked nobody on client 0, so the order found at the end must
    // come from the reconnect answer.
    ASSERT_THAT(table.match(0).finishingOrder, testing::IsEmpty());
    table.on(0, [] { WebSocketController::SharedInstance()->SyncDataAfterResume(); });
    table.advance(2s);
    EXPECT_THAT(table.match(0).finishingOrder, testing::ElementsAre(table.seatOf(1, 0).colour()));
}

TEST(Interruptions, AnOpponentPutOutIntoABrokenLinkWinsNothingUntilTheRoomHasTheReport) {
    CheckedTable table(2, 2);
    table.on(1, [&] { table.seatOf(0, 1).lifeCount = 1; });
    // The link has to break before the life is taken, or the report would still get out.
    table[1].network().setReachable(false);
    table.on(1, [&] { table.seatOf(0, 1).removeLife("test"); });
    table.advance(2s);
    EXPECT_FALSE(table[1].shows("winnerScreen"));
    // Client 1 already counts its opponent out, but the prize waits until the room knows.
    EXPECT_EQ(table.gain(1), -OnlineTable::fee);

    // The report goes out again from the resumed seat, so both boards tell the same story.
    table[1].network().setReachable(true);
    ASSERT_TRUE(table.simulation.advanceUntil([&] { return table[1].shows("winnerScreen"); }, 60s));
    table.advance(5s);
    EXPECT_TRUE(table[1].shows("winnerScreen/win"));
    EXPECT_FALSE(table[0].shows("winnerScreen"));
    EXPECT_EQ(table.gain(0), -OnlineTable::fee);
    EXPECT_EQ(table.gain(1), OnlineTable::prizes[0] - OnlineTable::fee);
}

TEST(Interruptions, AnOwnFinishThatTheLinkLostEarnsItsPlaceAfterAnEarlierFinisher) {
    CheckedTable table(3, 3);
    table.on(1, [&] {
        table.seatOf(1, 1).validatePositions({0, {57, 57, 57, 57}});
        WebSocketController::SharedInstance()->sendDiceData(dice_code::livesReply, 0);
    });
    table.advance(2s);
    // The last pawn comes home while nothing goes out.
    table.on(0, [&] {
        // With sending switched off, Finish() changes client 0's board and nobody else hears of
        // it. The sync that follows has to bring the finish to the room and the earlier finisher
        // to this board.
        appState().canSendData = false;
        PlayersGroup& own = table.seatOf(0, 0);
        own.validatePositions({0, {57, 57, 57, 57}});
        own.Finish();
        WebSocketController::SharedInstance()->SyncDataAfterResume();
    });
    ASSERT_TRUE(table.simulation.advanceUntil([&] { return table[0].shows("winnerScreen"); }, 20s));
    EXPECT_TRUE(table[0].shows("winnerScreen/win"));
    // Second prize: client 1's finish reached the room first, although client 0 finished without
    // having it in its own order.
    EXPECT_EQ(table.gain(0), OnlineTable::prizes[1] - OnlineTable::fee);
    EXPECT_THAT(table.match(0).finishingOrder,
                testing::ElementsAre(table.seatOf(1, 0).colour(), table.seatOf(0, 0).colour()));
}

TEST(Interruptions, AnUnreportedFinishTakesNoPlaceWhenTheOthersAreOut) {
    CheckedTable table(3, 3);
    table.on(0, [&] {
        appState().canSendData = false;
        PlayersGroup& own = table.seatOf(0, 0);
        own.validatePositions({0, {57, 57, 57, 57}});
        own.Finish();
    });
    quit(table[1]);
    // Client 0 has to see seat 1 as lost before the winner check below, as that check works on
    // client 0's own copy.
    ASSERT_TRUE(table.simulation.advanceUntil([&] { return table.seatOf(1, 0).isConnectionLost; }, 30s));
    // As a lost life or a stalled turn would.
    table.on(0, [&] { table.match(0).checkIfWinner(); });
    table.advance(3s);
    EXPECT_FALSE(table[0].shows("winnerScreen"));

    // The sync delivers the finish at last. Only then does client 2 lose and client 0 get the
    // first prize.
    table.on(0, [] { WebSocketController::SharedInstance()->SyncDataAfterResume(); });
    ASSERT_TRUE(table.simulation.advanceUntil([&] { return table[2].shows("winnerScreen"); }, 20s));
    table.advance(3s);
    EXPECT_TRUE(table[0].shows("winnerScreen/win"));
    EXPECT_TRUE(table[2].shows("winnerScreen/lose"));
    EXPECT_EQ(table.gain(0), OnlineTable::prizes[0] - OnlineTable::fee);
}

TEST(Interruptions, ATurnMissedDuringAPauseCannotBePlayedAfterIt) {
    CheckedTable table(2, 2);
    // The last to join moves first, so client 1 is paused in its own turn. Three seconds beyond
    // the waiting time let client 0 count that turn out.
    table[1].world().setPaused(true);
    table.advance(PlayersGroup::ONLINE_PLAYER_WAITING_TIME + 3s);
    table[1].world().setPaused(false);
    // The die is tested only after the overlay has gone, so that the refusal cannot be due to the
    // overlay covering it.
    ASSERT_TRUE(
        table.simulation.advanceUntil([&] { return !table[1].shows("reconnectLoadingScreen"); }, 12s));
    ASSERT_TRUE(table.hasTurn(0));
    EXPECT_FALSE(table[1].canTap("dice"));
}

TEST(Interruptions, AResumedClientTakesItsTurnFromAHandOverThatItsAnswerFollows) {
    CheckedTable table(2, 2);
    table[0].world().setPaused(true);
    table.advance(1s);
    table[0].world().setPaused(false);
    table.advance(1s);
    // While isPlayerBusy is set, arriving messages wait in a queue. Clearing it after 10 s lets
    // client 0 work through the hand-over and whatever came behind it, and the later message must
    // not take the turn away again.
    table.on(0, [] { WebSocketController::SharedInstance()->isPlayerBusy = true; });
    table.on(1, [] { WebSocketController::SharedInstance()->finishPlaying(0, false); });
    table.advance(10s);
    table.on(0, [] { WebSocketController::SharedInstance()->isPlayerBusy = false; });
    table.advance(1s);
    EXPECT_TRUE(table[0].canTap("dice"));
}

TEST(Interruptions, TheOverlayKeepsAskingUntilAnAnswerHidesIt) {
    CheckedTable table(2, 2);
    // The socket and the screen handler are looked up in the current world, so client 0's world
    // stays current for the whole test.
    const World::Scope scope(table[0].world());
    WebSocketController& socket = *WebSocketController::SharedInstance();
    table[1].world().setPaused(true);
    BoardRotationHandller::instance()->toggleReconnectScreen(true);
    // Keeps the answers unread, so they can be counted and the overlay stays up. Two of them
    // within 21 s show that the client asked more than once.
    socket.isPlayerBusy = true;
    table.advance(21s);
    const auto isAnswer = [](const msg::Arrival& arrival) {
        return std::holds_alternative<msg::Reconnection>(msg::read(arrival.text()).content);
    };
    EXPECT_EQ(std::ranges::count_if(socket.waitingTexts(), isAnswer), 2);
    socket.isPlayerBusy = false;
    table.advance(1s);
    EXPECT_FALSE(table[0].shows("reconnectLoadingScreen"));
}

TEST(Interruptions, ARefusedMoveAndThenSilenceStillPassesTheTurn) {
    for (const bool isInTurn : {true, false}) {
        SCOPED_TRACE(isInTurn);
        CheckedTable table(3, 3);
        // Client 2 has the first turn at a table of three, as the check below confirms, so client
        // 1 stands for a sender out of turn.
        const int sender = isInTurn ? 2 : 1;
        const PlayersGroup* first = table.match(0).seatInTurn();
        ASSERT_EQ(first, &table.seatOf(2, 0));
        // Only client 0's copy is changed. A six from 55 would end at 61, beyond home at 57, so
        // client 0 must refuse the move that the sender's own board allows.
        table.on(0, [&] { table.seatOf(sender, 0).validatePositions({0, {55, 0, 0, 0}}); });
        table.on(sender, [] { WebSocketController::SharedInstance()->sendDiceData(6, 0); });
        // With both others silent, client 0 alone has to notice that the turn is stuck.
        for (const int other : {1, 2})
            table[other].world().setPaused(true);
        table.advance(38s);
        EXPECT_NE(table.match(0).seatInTurn(), first);
    }
}

TEST(Interruptions, AWinBeforeTheFirstTurnCostsTheFeeToo) {
    CheckedTable table(2, 2);
    reopenBoard(table, 0);
    quit(table[1]);
    ASSERT_TRUE(table.simulation.advanceUntil([&] { return table[0].shows("winnerScreen"); }, 30s));
    // reopenBoard gave the fee back, so a gain of the prize less the fee shows that it was charged
    // after all.
    EXPECT_EQ(table.gain(0), OnlineTable::prizes[0] - OnlineTable::fee);
}

TEST(Interruptions, AJoinWaitThatRunsOutGivesUpTheSeat) {
    CheckedTable table(2, 2);
    reopenBoard(table, 0);
    table[1].world().setPaused(true);
    table.advance(61s);
    EXPECT_TRUE(table[0].shows("connectionLostPanel"));
    EXPECT_FALSE(table.on(0, PhotonController::IsUserConnectedToRoom));
    // The wait ended before the match began, so the wallet keeps the fee that reopenBoard
    // returned.
    EXPECT_EQ(table.gain(0), 0);
}

TEST(Interruptions, ClosingTheGameJustAfterTheOpponentLeftKeepsThePrize) {
    CheckedTable table(2, 2);
    quit(table[1]);
    // Stops at the message about the leaver, without waiting for the result screen. The prize has
    // to be in the saved preferences by then, because the restart keeps nothing else of the match.
    ASSERT_TRUE(table.simulation.advanceUntil([&] { return table[0].shows("leftMessagePanel"); }));
    table[0].restart();
    EXPECT_EQ(table[0].world().preferences().getInt(pref::TotalCoin),
              1000 + OnlineTable::prizes[0] - OnlineTable::fee);
}

TEST(Interruptions, AResumeAfterMoreThanTwoAndAHalfMinutesAwayEndsTheMatch) {
    // Longer than an opponent's wait, the relay still keeps the paused client in its room.
    for (const auto& [away, isOver] :
         {std::pair<Seconds, bool>(100s, false), {150s, false}, {150020ms, true}}) {
        SCOPED_TRACE(away.count());
        CheckedTable table(2, 1);
        table[0].world().setPaused(true);
        table.advance(away);
        table[0].world().setPaused(false);
        table.advance(1s);
        EXPECT_EQ(table[0].shows("connectionLostPanel/Text") ? table[0].text("connectionLostPanel/Text") : "",
                  isOver ? "The wait was too long, so this match is over for you." : "");
        EXPECT_EQ(table.on(0, [] { return WebSocketController::SharedInstance()->isConnected(); }), !isOver);
        if (!isOver) {
            EXPECT_TRUE(table.on(0, PhotonController::IsUserConnectedToRoom));
        }
    }
}

TEST(Interruptions, AClientThatIsInStepKeepsItsOwnPositionsOverTheRoomsRecord) {
    for (const bool isInStep : {true, false}) {
        SCOPED_TRACE(isInStep);
        CheckedTable table(2, 2);
        // The room's record now differs from what client 0 has seen, as it does when a move is still on its
        // way.
        table.on(1, [&] {
            table.seatOf(1, 1).validatePositions({0, {10, 0, 0, 0}});
            WebSocketController::SharedInstance()->sendDiceData(dice_code::livesReply, 0);
        });
        table.advance(2s);
        // Shows that client 0 has not acted on the message, so the two cases start from the same
        // board.
        ASSERT_EQ(table.match(0).positions()[table.seatOf(1, 0).colour()], (rules::Pawns{0, 0, 0, 0}));
        table.on(0, [&] {
            // This flag decides whether the client counts as in step. If true, its own zeros stay;
            // if false, the room's 10 replaces them.
            appState().canSendData = isInStep;
            WebSocketController::SharedInstance()->SyncDataAfterResume();
        });
        table.advance(2s);
        EXPECT_EQ(table.match(0).positions()[table.seatOf(1, 0).colour()],
                  (isInStep ? rules::Pawns{0, 0, 0, 0} : rules::Pawns{10, 0, 0, 0}));
    }
}

TEST(Interruptions, OnePutOutWhileTheMasterWasAwayHearsOfItOnComingBack) {
    CheckedTable table(3, 3);
    table.play();
    // The timing below depends on client 0 being the master, so this is checked before it goes
    // away.
    ASSERT_TRUE(table.on(0, PhotonController::IsMaster));
    // The relay gives the stalled seat up while the master is away, so only the third client puts it out
    // and the room's record does not rank it. The stall ends before the master's seat is given up too.
    table[2].network().stall(29300ms);
    // When the master drops out, the stall has 13.55 s left to run (29.3 less 15.75).
    table.advance(15750ms);
    table[0].network().setReachable(false);
    ASSERT_TRUE(table.simulation.advanceUntil([&] { return table.seatOf(2, 1).isConnectionLost; }, 30s));
    // Client 2 is already out on client 1's board but has not been told yet. It must hear of it
    // later, from the returning master.
    ASSERT_FALSE(table[2].shows("connectionLostPanel"));
    table.advance(20s);
    table[0].network().setReachable(true);
    table.advance(30s);
    EXPECT_TRUE(table[2].shows("connectionLostPanel"));
    EXPECT_FALSE(table[2].shows("winnerScreen"));
    EXPECT_EQ(table.gain(2), -OnlineTable::fee);
    EXPECT_TRUE(table[1].shows("winnerScreen/win"));
}
