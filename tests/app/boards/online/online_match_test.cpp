/*
 * Runs online matches for their outcome: who moves, who loses a life, who is paid and which
 * screens appear. Some tests let simulated people play, while others write positions straight into
 * a seat to reach a rare state quickly. A write through seatOf(owner, viewer) changes one client's
 * copy only, and the others follow through messages, reports or reconnect answers. A client's gain
 * is its prize, if it has one, less the fee. Turn timing is measured against the constants of
 * PlayersGroup and SeatPanel.
 */
#include "app/boards/online/checked_table.hpp"
#include "match/dice/colour_dice.hpp"
#include "match/seats/players_group.hpp"
#include "match/seats/seat_panel.hpp"
#include "match/view/screens/board_rotation_handller.hpp"
#include "meta/reminders/rate_us_manager.hpp"
#include "online/lobby/chat/chating_handller.hpp"
#include "platform/desktop/desktop_analytics.hpp"
#include "platform/system/clipboard.hpp"

namespace {

// Writes a client's rolls, moves and captures into one list in the order they happen, so that the
// lists of two clients can be compared. The handlers keep a reference to the list and not a copy.
void record(GameClient& client, QStringList& plays) {
    auto& events = client.world().local<MatchEvents>();
    events.rolled.subscribe(&client.world(), [&](Colour seat, int face) {
        plays << QString("%1 rolls %2").arg(nameOf(seat)).arg(face);
    });
    events.moved.subscribe(&client.world(), [&](rules::PawnId pawn, int, int to) {
        plays << QString("%1 to %2").arg(pawn.index).arg(to);
    });
    events.captured.subscribe(
        &client.world(), [&](rules::PawnId pawn) { plays << QString(nameOf(pawn.seat)) + " loses one"; });
}

} // namespace

TEST(OnlineMatch, AllClientsSeeTheSameMatchAndArePaidByPlace) {
    // Declared before the table and so destroyed after it, because the event handlers write into
    // these lists.
    std::array<QStringList, 2> plays;
    CheckedTable table(4, 2);
    // Slow enough for messages to bunch up and overtake the animations.
    table[1].network().setDelay(10ms, 900ms);
    for (int index : {0, 1})
        record(table[index], plays[index]);
    table.play();
    ASSERT_TRUE(table.simulation.advanceUntil(
        [&] { return table.match(0).isMatchOver() && table.match(1).isMatchOver(); }, 3h));

    // One client may be a few events ahead when the match ends, so only the common beginning is
    // compared: with 120 and 118 entries, the first 118.
    const qsizetype shared = std::min(plays[0].size(), plays[1].size());
    EXPECT_TRUE(plays[0].first(shared) == plays[1].first(shared));
    for (int index : {0, 1}) {
        const auto& order = table.match(index).finishingOrder;
        // A colour that is missing from the order gets the order's size as its place. With three
        // finishers that is 3, which pays nothing, just as fourth place does.
        const auto place = std::ranges::find(order, table.seatOf(index, index).colour()) - order.begin();
        EXPECT_EQ(table.gain(index), (place < 3 ? OnlineTable::prizes.at(place) : 0) - OnlineTable::fee);
        // Delayed messages alone must not cost anybody a life.
        EXPECT_EQ(table.seatOf(index, index).lifeCount, 3);
        EXPECT_TRUE(table[index].shows("winnerScreen"));
    }
}

TEST(OnlineMatch, ThreeMissedTurnsLoseTheMatchAndTheWinIsPaidOnceUnderAnOpenDialog) {
    CheckedTable table(2, 2);
    table.play();
    table.people[1].isIdle = true;
    // Client 1 has the first turn and its person never plays, so one waiting time takes one life
    // on both boards.
    table.advance(PlayersGroup::ONLINE_PLAYER_WAITING_TIME + 2s);
    EXPECT_EQ(table.seatOf(1, 0).lifeCount, 2);
    EXPECT_EQ(table.seatOf(1, 1).lifeCount, 2);

    table.simulation.advanceUntil([&] { return table.seatOf(1, 0).lifeCount == 1; }, 2min);
    // Waits for the third and last turn that client 1 will miss, so that client 0 has its quit
    // dialog open when the match ends.
    table.simulation.advanceUntil([&] { return table.hasTurn(1); });
    table[0].back();
    table.advance(1min);
    EXPECT_EQ(table[1].text("connectionLostPanel/HeadLine"), "Game over");
    EXPECT_FALSE(table[0].shows("QuitScreen"));
    // One prize and one fee: a win paid a second time would show here.
    EXPECT_EQ(table.gain(0), OnlineTable::prizes[0] - OnlineTable::fee);
    EXPECT_EQ(table.gain(1), -OnlineTable::fee);
}

TEST(OnlineMatch, AForfeitedSixStillHandsTheTurnOver) {
    CheckedTable table(2, 2);
    table.on(1, [&] {
        PlayersGroup& own = table.seatOf(1, 1);
        // The only pawn not yet home stands at 55 and cannot use a six. Three sixes in a row then
        // forfeit the turn with no move to hand it over.
        own.validatePositions({0, {55, 57, 57, 57}});
        own.HandleDiceValue(6);
        own.HandleDiceValue(6);
        // Clears what the second six left running, so that the third is handled as a new roll.
        own.stopTurnTasks();
        table.match(1).isPlayerPlayed = false;
        own.HandleDiceValue(6);
    });
    // Two seconds are far less than a turn, so the hand-over cannot come from the timer; the
    // untouched lives confirm it.
    table.advance(2s);
    EXPECT_TRUE(table.hasTurn(0));
    EXPECT_EQ(table.seatOf(1, 0).lifeCount, 3);
}

TEST(OnlineMatch, APauseInTheOwnTurnGoesOnOrCostsOneLifeByItsLength) {
    // Back with time to play, back too late to play, and back after the others have counted the turn out.
    constexpr Seconds turn = PlayersGroup::ONLINE_PLAYER_WAITING_TIME;
    for (const auto& [away, lives] : {std::pair(turn - 11s, 3), {turn - 1s, 2}, {turn + 3s, 2}}) {
        SCOPED_TRACE(away.count());
        CheckedTable table(2, 2);
        table[1].world().setPaused(true);
        table.advance(away);
        table[1].world().setPaused(false);
        // The people start only now, so client 1 has lost exactly the time of its pause.
        table.play();
        table.advance(90s);
        // Both boards must count the same lives for client 1, and client 0 must not be charged for
        // the other's pause.
        EXPECT_EQ(table.seatOf(1, 0).lifeCount, lives);
        EXPECT_EQ(table.seatOf(1, 1).lifeCount, lives);
        EXPECT_EQ(table.seatOf(0, 1).lifeCount, 3);
        EXPECT_FALSE(table[1].shows("reconnectLoadingScreen") || table[1].shows("connectionLostPanel"));
    }
}

TEST(OnlineMatch, AReportPlacesAWalkingPawnWhereItsMoveEnds) {
    CheckedTable table(2, 2);
    PlayersGroup& other = table.seatOf(1, 0);
    const World::Scope scope(table[0].world());
    other.validatePositions({other.userDetails->id, {10, 0, 0, 0}});
    // Four steps from 10 end at 14. After 150 ms the pawn is still on its way, which the two
    // checks below make sure of.
    other.moveOnlinePlayersPawn(4, 0, -1);
    table.advance(150ms);
    const Player& pawn = *other.playerScript[0];
    ASSERT_TRUE(pawn.isWalking());
    ASSERT_LT(pawn.currentPosition, 14);
    // The report must name the square where the move ends. With the square under the walking pawn,
    // a client that took its positions from it would put the pawn too far back.
    const auto lists = table.match(0).updateRequestValues();
    EXPECT_EQ(lists.at(other.userDetails->indexNumber == 0 ? 0 : 1).at(0).pawnPosition, "14");
}

TEST(OnlineMatch, APauseAmongBotsCostsALifeAndPlayGoesOn) {
    CheckedTable table(2, 1);
    // Nobody plays for client 0 here, since play() is not called. Over the 24 s that follow,
    // exactly one life may go.
    table[0].world().setPaused(true);
    table.advance(3s);
    table[0].world().setPaused(false);
    table.advance(21s);
    EXPECT_EQ(table.seatOf(0, 0).lifeCount, 2);
    EXPECT_TRUE(table.simulation.advanceUntil([&] { return table[0].canTap("green/dice"); }, 10s));
}

TEST(OnlineMatch, WhenTheBotsDriverLeavesTheNextHumanTakesOver) {
    CheckedTable table(4, 2);
    // The test means something only if client 1 is the one that plays for the bots.
    ASSERT_TRUE(table.on(1, [&] { return table.match(1).canPlayForBot(); }));
    PlayersGroup& leaver = table.seatOf(1, 0);
    table.play();
    table.advance(30s);
    table[1].tap("btnBack");
    table[1].tap("QuitScreen/btnYes");
    table.advance(40s);
    EXPECT_EQ(table[1].world().preferences().getInt(pref::loseMatchCount), 1);
    EXPECT_TRUE(leaver.isConnectionLost);

    // Recording starts after client 1 has gone, so a roll by blue in this list shows that play
    // goes on without it.
    QStringList plays;
    record(table[0], plays);
    table.advance(1min);
    EXPECT_THAT(plays, testing::Contains(testing::Truly(
                           [](const QString& play) { return play.startsWith("blue rolls"); })));
}

TEST(OnlineMatch, OnlyPossiblePositionsMovesAndLivesAreTaken) {
    CheckedTable table(2, 2);
    PlayersGroup& other = table.seatOf(1, 0);
    const World::Scope scope(table[0].world());
    GameManager& match = table.match(0);
    // None of these lives can be used: empty, too short, too long, not a number, and 4 where 3 is
    // the most. The positions are judged one by one, so -1 and 58 are dropped while 5 and 9 are
    // taken.
    for (const char* lives : {"", "2", "222", "2x", "24"})
        match.validatePositions({{other.userDetails->id, {-1, 58, 5, 9}}}, lives);
    // Faces run from 1 to 6 and pawns from 0 to 3; each pair breaks one of these ranges and must
    // start no walk.
    for (const auto& [face, pawn] : {std::pair(0, 2), {7, 2}, {1, -1}, {1, 4}})
        other.moveOnlinePlayersPawn(face, pawn, -1);
    table.advance(2s);
    EXPECT_EQ(match.positions()[other.colour()], (rules::Pawns{0, 0, 5, 9}));
    EXPECT_EQ(other.playerScript[2]->playerState(), PlayerState::IDLE);
    EXPECT_EQ(match.getLife(), "33");

    // Lives can go down but not up. "32" takes one from the second seat, and the "33" after it
    // does not give it back.
    match.validatePositions({}, "32");
    match.validatePositions({}, "33");
    EXPECT_EQ(match.getLifeInString(), QString("%1_3#%2_2").arg(table.idOf(0)).arg(table.idOf(1)));
}

TEST(OnlineMatch, AWinnerLearntFromAReportOrAReconnectEndsTheMatchAsALoss) {
    for (const bool isReconnect : {false, true}) {
        CheckedTable table(2, 2);
        const int winner = table.idOf(1);
        const World::Scope scope(table[0].world());
        // The winner can arrive in two ways: in the answer to a reconnect, or in the socket's
        // winner fields, which have to be set before the turn is handed on.
        if (isReconnect) {
            table.match(0).SyncDataAfterReconnecting({}, {winner});
        } else {
            WebSocketController::SharedInstance()->isPlayerWon = true;
            WebSocketController::SharedInstance()->wonPlayerIds = {winner};
            table.match(0).giveNextOpponentChance(winner, false);
        }
        table.advance(2min);
        EXPECT_TRUE(table[0].shows("winnerScreen/lose"));
        EXPECT_TRUE(spriteOf(table[0].item("character")).startsWith("PictelleCharacters/Resultscrren/lost/"));
        EXPECT_EQ(table.gain(0), -OnlineTable::fee);
    }
}

TEST(OnlineMatch, TheResultSharesAndItsRateUsPopupTakesTheBackKeyAlone) {
    CheckedTable table(2, 2);
    GameClient& own = table[0];
    // Makes the popup due, so that it appears over the result once client 1 has quit.
    table.on(0, [] { RateUsManager::instance().IncreaseSessionCount(3); });
    table[1].tap("btnBack");
    table[1].tap("btnYes");
    ASSERT_TRUE(own.advanceUntil([&] { return own.shows("RateUsPopup"); }, 2min));
    own.back();
    own.advance(100ms);
    EXPECT_FALSE(own.shows("RateUsPopup"));
    // The popup has to use up the key press. If the press also reached the result screen, the
    // refusal would show as a toast.
    EXPECT_FALSE(own.shows("Toast") && own.text("Toast") == "You can’t go back right now.");
    EXPECT_TRUE(own.shows("winnerScreen"));
    // With the popup gone, the same key reaches the result screen, which refuses it.
    own.back();
    EXPECT_EQ(own.text("Toast"), "You can’t go back right now.");
    own.tap("btnShare");
    EXPECT_TRUE(table.on(0, [] { return clipboard().text(); }).startsWith("I Am Enjoying Brightreel Ludo"));
}

TEST(OnlineMatch, AWinCountsTowardsTheOnlineAchievementsAndItsBestScore) {
    CheckedTable table(2, 2);
    table[1].tap("btnBack");
    table[1].tap("btnYes");
    ASSERT_TRUE(table[0].advanceUntil([&] { return table[0].shows("winnerScreen"); }, 2min));
    const QStringList unlocked = table.on(0, [] {
        QStringList ids;
        for (const auto& entry : loggedAnalyticsEvents(World::current(), "unlock_achievement"))
            ids.append(asText(member(entry.parameters, "achievement_id")).value_or(QString()));
        return ids;
    });
    // Compares the whole list, so an achievement unlocked twice or by mistake fails as well.
    EXPECT_EQ(unlocked, QStringList{"online_wins_1"});
    const QString bestScores = table.on(0, [] { return prefs().getString("bestScores_online"); });
    // The space ends the number. Without it, a prize of 190, say, would also match a score of
    // 1900.
    EXPECT_TRUE(bestScores.startsWith(QString::number(OnlineTable::prizes[0]) + ' '))
        << bestScores.toStdString();
}

TEST(OnlineMatch, AFinishWhileTheLinkIsDownIsPaidOnlyOnceTheOthersHaveHeardOfIt) {
    CheckedTable table(2, 2);
    table[1].network().setReachable(false);
    table.on(1, [&] {
        PlayersGroup& own = table.seatOf(1, 1);
        own.validatePositions({.pawnPositions = {57, 57, 57, 56}});
        // One step from 56 brings the last pawn home while client 1 cannot tell anyone.
        own.moveOnlinePlayersPawn(1, 3, 56);
    });
    table.advance(6s);
    // Six seconds later the finish is still unpaid, because the room has not heard of it.
    EXPECT_EQ(table.gain(1), -OnlineTable::fee);

    table[1].network().setReachable(true);
    table.advance(5s);
    EXPECT_EQ(table.gain(1), OnlineTable::prizes[0] - OnlineTable::fee);
    EXPECT_TRUE(table[0].shows("winnerScreen/lose"));
}

TEST(OnlineMatch, AnOpponentWhoLeavesWithThreePawnsHomeHasLeft) {
    CheckedTable table(2, 2);
    const int leaver = table.idOf(1);
    const World::Scope scope(table[0].world());
    // The last pawn is six steps from home, one roll short of a finish. Leaving must still count
    // as leaving, so client 0 wins.
    table.seatOf(1, 0).validatePositions({.pawnPositions = {57, 57, 57, 51}});
    table.match(0).opponentLeft(leaver);
    table.advance(10s);
    EXPECT_TRUE(table[0].shows("winnerScreen/win"));
    EXPECT_EQ(table.gain(0), OnlineTable::prizes[0] - OnlineTable::fee);
}

TEST(OnlineMatch, APlayerRemovedDuringAPauseDoesNotWinEvenWithThreePawnsHome) {
    CheckedTable table(2, 2);
    // Both clients get the same positions, so the boards agree before play starts.
    for (const int viewer : {0, 1})
        table.on(viewer, [&] {
            table.seatOf(0, viewer).validatePositions({.pawnPositions = {57, 57, 57, 9}});
        });
    table.play();
    table[0].world().setPaused(true);
    // Long enough for client 1 to win alone, yet below the 150 s after which a resume ends the
    // match by itself.
    table.advance(140s);
    ASSERT_TRUE(table[1].shows("winnerScreen"));
    table[0].world().setPaused(false);
    table.advance(15s);
    EXPECT_TRUE(table[0].shows("connectionLostPanel"));
    EXPECT_EQ(table.gain(0), -OnlineTable::fee);
}

TEST(OnlineMatch, QuittingJustAsTheLinkBreaksDoesNotRejoinTheRoomFromTheMenu) {
    CheckedTable table(2, 1);
    table[0].network().breakSockets();
    // A tenth of a second after the break, the client quits before the link can have settled. The
    // 5 s below give a late reconnect time to show itself.
    table.advance(100ms);
    table[0].back();
    table[0].tap("QuitScreen/btnYes");
    table.advance(5s);
    EXPECT_FALSE(table.on(0, PhotonController::IsUserConnectedToRoom));
}

TEST(OnlineMatch, AReconnectedIdleBoardPassesTheTurnByItsWatchdog) {
    CheckedTable table(2, 2);
    // Client 1 has the turn and stays silent, so only client 0's own watchdog can move the turn
    // on.
    table[1].world().setPaused(true);
    const World::Scope scope(table[0].world());
    // Puts client 0 by hand into the state of a client that waits for a reconnect answer: nothing
    // goes out, the overlay is up and the board is idle.
    appState().canSendData = false;
    BoardRotationHandller::instance()->toggleReconnectScreen(true);
    table.match(0).changeStateToIdle();

    // An answer without positions or winners still has to let the client send again and take the
    // overlay away.
    table.match(0).SyncDataAfterReconnecting({}, {});
    EXPECT_TRUE(appState().canSendData);
    EXPECT_FALSE(table[0].shows("reconnectLoadingScreen"));
    // The countdown has reached 0 but the turn passes only within the next second.
    table.advance(35500ms);
    EXPECT_EQ(table[0].text("finishCountdown"), "0");
    table.advance(1s);
    EXPECT_TRUE(table.hasTurn(0));
}

TEST(OnlineMatch, ALostNetworkEndsAtThePanelAndItsWayOutRestoresSoundAndKey) {
    CheckedTable table(2, 2);
    table[0].network().setReachable(false);
    table[0].tapWhenReady("connectionLostPanel/btnMenu", 15s);
    table.advance(1s);
    EXPECT_EQ(table[0].scene(), scene::MainMenu);
    EXPECT_TRUE(table.on(0, [] { return appState().isSoundOn && appState().isBackKeyActive; }));
}

TEST(OnlineMatch, AnOpponentWhoQuitsWhileTheLinkIsDownStillLoses) {
    CheckedTable table(2, 2);
    table[0].network().setReachable(false);
    table[1].tap("btnBack");
    table[1].tap("QuitScreen/btnYes");
    // The quit happens while client 0 cannot hear it, so client 0 has to learn of it after the
    // link returns.
    table.advance(4s);
    table[0].network().setReachable(true);
    table.advance(15s);
    EXPECT_EQ(table.gain(0), OnlineTable::prizes[0] - OnlineTable::fee);
}

TEST(OnlineMatch, AReportIsStoredAndItsScreenCloses) {
    CheckedTable table(2, 1);
    table[0].tap("btnReport");
    table[0].type("Msg_inpute", "too many sixes");
    table[0].tap("btnSend");
    // The chat button can be tapped again only if the report screen no longer covers it.
    EXPECT_TRUE(table[0].canTap("btnChat"));
    // A missing file reads as empty text, so the test fails here instead of reading a value that
    // does not exist.
    EXPECT_TRUE(
        readFile(table[0].dataFolder() + "/MatchReports.json").value_or("").contains("too many sixes"));
}

TEST(OnlineMatch, TheTroubleshootingPanelOpensForDevelopersOnly) {
    CheckedTable table(2, 1);
    const World::Scope scope(table[0].world());
    BoardRotationHandller::instance()->showTroubleShootingPanel("stuck");
    // For an ordinary user the call must leave nothing to see.
    EXPECT_FALSE(table[0].shows("troubleShootingPanel") || table[0].shows("developerButtons") ||
                 table[0].shows("user_id"));

    // From here on the client counts as a developer's, so the same panel opens.
    appState().USER_ID = 900'000'001;
    setActive(findItem(table.match(0).item(), "developerButtons"), true);
    table[0].tap("btnTestText");
    EXPECT_EQ(table[0].text("testText"), table.match(0).lastServerRequest);
    table[0].tap("btnTroubleShooting");
    EXPECT_TRUE(table[0].shownTexts().join(' ').contains(table.match(0).getLifeInString()));
    table[0].tap("btnClose");
    // The button closed the panel; the test text has to go by itself within about five seconds.
    table.advance(5100ms);
    EXPECT_FALSE(table[0].shows("troubleShootingPanel") || table[0].shows("testText"));
}

TEST(OnlineMatch, DialogsThatAMatchMayNeverOpenAreMadeAtTheirFirstShowingAndHandedToTheBoard) {
    CheckedTable table(2, 2);
    GameClient& own = table[0];
    GameManager& manager = table.match(0);
    QQuickItem* board = manager.item();
    const BoardRotationHandller* screen = table.on(0, [] { return BoardRotationHandller::instance(); });
    const ChatingHandller* chat = table.on(0, [] { return ChatingHandller::instane(); });
    // The search looks through the item tree, so a null result means that the part has not been
    // made at all and is not merely hidden.
    for (const char* name :
         {"txtofflinequitGame", "Msg_inpute", "inputField", "Player_Name", "beside", "btnTestText"})
        EXPECT_EQ(findItem(board, name), nullptr) << name;
    EXPECT_EQ(screen->connectionLostText, nullptr);

    // A line that comes before the chat is first opened is there when it is.
    table[1].tap("btnChat");
    const QString line = table[1].text("quick3");
    table[1].tap("quick3");
    // Gives the bubble on the board time to go, so the line can be found later only in the chat.
    table.advance(4s);
    ASSERT_FALSE(own.shownTexts().contains(line));
    own.tap("btnChat");
    own.advance(700ms);
    // The handler keeps pointers to parts that are made late. Each must lead to the very item now
    // on the board, or later writes would miss what the player sees.
    EXPECT_EQ(chat->inputField, findItem(board, "inputField"));
    EXPECT_TRUE(own.shownTexts().contains(line));
    own.type("inputField", "hello");
    own.tap("btnSend");
    EXPECT_EQ(own.text("inputField"), "");
    own.tap("chatingBox/btnClose");
    own.advance(700ms);

    // The card is told whose it is before it is made.
    own.tap(findItem(table.seatOf(1, 0).item(), "Profile_Button"));
    EXPECT_EQ(own.text("User_Details/Player_Name"), table.seatOf(1, 0).userDetails->userName);
    own.tap("User_Details/btnClose");

    own.tap("btnReport");
    EXPECT_EQ(screen->Msg_inpute, findItem(board, "Msg_inpute"));
    EXPECT_EQ(textOf(screen->MatchNumber_ReportMatchScreen), own.text("MatchNumber"));
    EXPECT_EQ(textOf(screen->UserID_ReportMatchScreen), QString::number(table.idOf(0)));
    own.tap("ReportMatchScreen/btnClose");

    own.tap("btnBack");
    EXPECT_EQ(manager.txtofflinequitGame, findItem(board, "txtofflinequitGame"));
    EXPECT_FALSE(own.text("QuitScreen/txtofflinequitGame").isEmpty());
    own.tap("QuitScreen/btnNo");

    own.network().setReachable(false);
    ASSERT_TRUE(own.advanceUntil([&] { return own.shows("connectionLostPanel"); }, 15s));
    // Searches inside the panel, because "Text" is too common a name to look for on the whole
    // board.
    EXPECT_EQ(screen->connectionLostText, findItem(findItem(board, "connectionLostPanel"), "Text"));
    EXPECT_FALSE(own.text("connectionLostPanel/Text").isEmpty());
    EXPECT_FALSE(own.text("connectionLostPanel/HeadLine").isEmpty());
    own.tap("connectionLostPanel/btnMenu");
}

TEST(OnlineMatch, ASeatsRarelyShownPartsAreMadeAtTheirFirstShowingWithWhatWasWrittenBefore) {
    CheckedTable table(2, 2);
    QQuickItem* board = table.match(0).item();
    // Only a table for two has room for the pawn beside the card, which the seats learn as they are filled.
    for (int owner : {0, 1})
        EXPECT_TRUE(isShowing(findItem(table.seatOf(owner, 0).item(), "Pawn_Image"))) << owner;
    for (const char* name : {"user_id", "Message_Container", "redOverlay", "Waiting_Time"})
        EXPECT_EQ(findItem(board, name), nullptr) << name;

    table[1].tap("btnChat");
    table[1].type("inputField", "good luck");
    table[1].tap("btnSend");
    table.advance(1s);
    QQuickItem* bubble = findItem(board, "Message_Container");
    ASSERT_TRUE(isShowing(bubble));
    EXPECT_EQ(table[0].text("MessageText"), "good luck");
    // One second after the line arrived, the bubble stands at its full size.
    EXPECT_EQ(bubble->scale(), 1);
    // The 28 is the room beside the words, the same amount as on a chat bubble's plate.
    EXPECT_GE(bubble->width(), findItem(bubble, "MessageText")->property("contentWidth").toReal() + 28);
    table.advance(3s);
    EXPECT_FALSE(isShowing(bubble));
}

TEST(OnlineMatch, AnOpponentsRunOutTurnTurnsRedAtEightSecondsAndCountsDownFiveMore) {
    CheckedTable table(2, 2);
    // Whoever has the turn goes silent and the other client watches, so the test does not depend
    // on who begins.
    const int away = table.hasTurn(0) ? 0 : 1;
    const int viewer = 1 - away;
    PlayersGroup& seat = table.seatOf(away, viewer);
    // Time is counted from the moment the timer is seen to run; all the moments below are measured
    // from there.
    ASSERT_TRUE(table.simulation.advanceUntil([&] { return seat.isRunTimer(); }, 5s));
    // Silent from its first turn on, so that only the viewer's timer decides.
    table[away].world().setPaused(true);
    const QString overlay = QString(nameOf(seat.colour())) + "/redOverlay";
    // Both are made as they first show, and show what the seat was told before then.
    EXPECT_EQ(findItem(seat.item(), "redOverlay"), nullptr);
    EXPECT_EQ(findItem(table.match(viewer).item(), "Waiting_Time"), nullptr);
    constexpr Seconds turn = PlayersGroup::ONLINE_PLAYER_WAITING_TIME;
    constexpr Seconds red = turn - SeatPanel::redFrom;
    // The spoken countdown starts only after the turn and a further patience, during which nothing
    // is shown.
    constexpr Seconds count = turn + PlayersGroup::missedTurnPatience;
    // Pairs of moments lie closely around each change. The number falls by one each second from
    // "Waiting 5", and the life goes when the five seconds are over, not when the turn runs out.
    const struct {
        Seconds at;
        bool isRed;
        QString waiting;
        int lives;
    } moments[] = {
        {red - 100ms, false, "", 3},
        {red + 100ms, true, "", 3},
        {turn - 100ms, true, "", 3},
        {count - 100ms, false, "", 3},
        {count + 100ms, false, "Waiting 5", 3},
        {count + 1100ms, false, "Waiting 4", 3},
        {count + 2100ms, false, "Waiting 3", 3},
        {count + 3100ms, false, "Waiting 2", 3},
        {count + 4900ms, false, "Waiting 1", 3},
        {count + 5100ms, false, "", 2},
    };
    Seconds elapsed = 0s;
    for (const auto& moment : moments) {
        // The table holds times since the start, so each step advances only by the difference to
        // the last one.
        table.advance(moment.at - elapsed);
        elapsed = moment.at;
        SCOPED_TRACE(elapsed.count());
        EXPECT_EQ(table[viewer].shows(overlay), moment.isRed);
        // The label may be hidden or not yet made; both read as an empty text.
        EXPECT_EQ(table[viewer].shows("Waiting_Time") ? table[viewer].text("Waiting_Time") : "",
                  moment.waiting);
        EXPECT_EQ(seat.lifeCount, moment.lives);
    }
    EXPECT_TRUE(table.hasTurn(viewer));
}

TEST(OnlineMatch, TheOwnDieRefusesTapsForTheLastSixHundredMillisecondsOfTheTurn) {
    // Declared before the table, so the handler that counts in it never outlives it.
    int rolls = 0;
    CheckedTable table(2, 2);
    const int own = table.hasTurn(0) ? 0 : 1;
    PlayersGroup& seat = table.seatOf(own, own);
    ASSERT_TRUE(table.simulation.advanceUntil([&] { return seat.isRunTimer(); }, 5s));
    table[own].world().local<MatchEvents>().rolled.subscribe(&table[own].world(),
                                                             [&](Colour, int) { ++rolls; });
    // The turn may have begun a moment before the timer was seen to run.
    table.advance(seat.getTimer() - 700ms);
    EXPECT_FALSE(table.match(own).isStopDice);
    table.advance(200ms);
    EXPECT_TRUE(table.match(own).isStopDice);
    table[own].tap(QString(nameOf(seat.colour())) + "/dice");
    // Waits past the end of the turn, so that a roll which only started late would be counted too.
    table.advance(1s);
    EXPECT_EQ(rolls, 0);
}

TEST(OnlineMatch, AReceivedStateIsCheckedAsAMoveIs) {
    CheckedTable table(2, 2);
    PlayersGroup& own = table.seatOf(0, 0);
    PlayersGroup& other = table.seatOf(1, 0);
    const World::Scope scope(table[0].world());
    // Each colour counts its steps from its own start, so the same square has a different number
    // for the other seat. The loop below looks for that number.
    const int square = rules::globalSquare(own.colour(), 10);
    int onIt = rules::start;
    while (rules::globalSquare(other.colour(), onIt) != square)
        ++onIt;
    own.validatePositions({0, {10, 0, 0, 0}});
    // The two pawns now share a square that does not protect them, which play cannot produce. The
    // empty lives leave the lives as they are.
    table.match(0).validatePositions({{other.userDetails->id, {onIt, 0, 0, 0}}}, "");
    EXPECT_THAT(
        table[0].takeErrors(),
        testing::ElementsAre(QString("The match breaks a rule after a received state: %1 and %2 share "
                                     "square %3, which is not safe")
                                 .arg(nameOf(std::max(own.colour(), other.colour())),
                                      nameOf(std::min(own.colour(), other.colour())))
                                 .arg(square)));
}
