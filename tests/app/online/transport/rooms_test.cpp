/*
 * Plays the way into a match on virtual time: searching, joining by name, seating bots, starting,
 * and leaving at awkward moments. Players are driven by index through the steps of SimulatedTable,
 * while seats and payloads carry account numbers, which are one higher. Tests wait for a state to
 * be reached before they act on it, and advance the simulation by fixed spans where a timeout or
 * delay is the point. The last test needs no room and checks the table of bots.
 */
#include "app/online/transport/table.hpp"
#include "app_state/countries.hpp"
#include "match/seats/players_group.hpp"
#include "online/transport/bots.hpp"

namespace {

using Rooms = SimulatedTable;
using testing::ElementsAre;
using testing::StartsWith;

// Acts on whichever player's World is current, so it has to be passed to as(). Having no
// parameters, it fits there without a lambda.
void leaveService() {
    PhotonController::Disconnect(true, false);
}

TEST_F(Rooms, FourPlayersReachTheStart) {
    for (int player = 0; player < 4; ++player)
        search(player, 4);
    // The first mover is an index as well: 3 stands for account 4, which expectStart compares with
    // lastPlayerId.
    expectStart({0, 1, 2, 3}, 3);
    EXPECT_THAT(seats(0), ElementsAre("1", "2", "3", "4"));
}

TEST_F(Rooms, TheMatchStartsWithBotsAlthoughTheMasterLeavesOnTheWay) {
    for (int player = 0; player < 3; ++player)
        search(player, 4);
    // Player 2 asks for the bot, and player 0 leaves between the trigger and the opening of its
    // board, so only 1 and 2 go on.
    as(2, [] { transport().sendBotRequest(); });
    ASSERT_TRUE(await(0, PhotonController::IsMatchStartTriggered));
    as(0, leaveService);
    expectStart({1, 2}, 2);

    // The bot fills the fourth place, so it is the last seat. Its number must lie between -499 and
    // -400.
    const int bot = seats(2).last().toInt();
    EXPECT_TRUE(bot <= -400 && bot > -500) << bot;
    // The name known to the room has to be the one that botDetails derives from the number alone.
    EXPECT_EQ(as(2, [&] { return photon().ExtractPlayerDetails(QString::number(bot)).value().userName; }),
              as(2, [&] { return botDetails(bot).value().userName; }));
    for (const int player : {1, 2})
        EXPECT_TRUE(
            await(player, [] { return GameManager::SharedInstance()->GetPlayerGroup(1)->isConnectionLost; }));
}

TEST_F(Rooms, AnExpiredSeatLeavesNoHoleAndAReturnedPlayerNoMark) {
    for (int player = 0; player < 3; ++player)
        search(player, 4);
    as(1, leaveService);
    // Long enough for the seat of account 2 to expire; the next test still finds such a seat
    // counted after 119 s.
    simulation.advance(121s);
    search(3, 4);
    as(3, [] { photon().LeaveRoom(); });
    // Both sides must have registered the departure before the return, or the rejoin would not
    // test a returned player.
    ASSERT_TRUE(await(0, [] { return PhotonController::HasPlayerAlreadyLeft("4"); }));
    ASSERT_TRUE(await(3, PhotonController::CanUserJoinRoom));
    as(3, [] { photon().ReJoinRoom(photon().LastJoinedRoomName); });
    ASSERT_TRUE(await(3, PhotonController::IsUserConnectedToRoom));
    simulation.advance(1s);

    as(0, [] { photon().ForceStartMatch(); });
    ASSERT_TRUE(await(3, PhotonController::IsMatchStartTriggered));
    // The search was for four but the room now has three players, so each client's expected count
    // is lowered before the boards open.
    for (const int player : {0, 2, 3})
        as(player, [] { appState().totalPlayersCount = PhotonController::PlayersConnected(); });
    expectStart({0, 2, 3}, 3);
    // Account 2 is gone and the others close up: 1, 3, 4 with no gap where it sat.
    EXPECT_THAT(seats(0), ElementsAre("1", "3", "4"));
    EXPECT_EQ(as(2, PhotonController::PlayersConnected), 3);
}

TEST_F(Rooms, ASeatThatExpiresWhileTheStartIsUnderWayCountsAsLeft) {
    for (int player = 0; player < 3; ++player) {
        search(player, 4);
        as(player, [] { appState().totalPlayersCount = 3; });
    }
    as(1, leaveService);
    simulation.advance(119s);
    // The start is requested at 119 s and the master's network then stalls for 3 s, which carries
    // the start past the expiry of account 2's seat.
    client(0).network().stall(3s);
    as(0, [] { photon().ForceStartMatch(); });
    ASSERT_TRUE(await(2, PhotonController::IsMatchStartTriggered));
    // The two counts differ by the absent player: two are connected, yet three seats still belong
    // to the match.
    ASSERT_EQ(as(2, PhotonController::UsersConnectedInRoom), 2);
    ASSERT_EQ(as(2, PhotonController::PlayersConnected), 3);
    expectStart({0, 2}, 2);
    EXPECT_TRUE(await(2, [] { return GameManager::SharedInstance()->GetPlayerGroup(2)->isConnectionLost; }));
}

TEST_F(Rooms, ALinkThatBreaksJustBeforeTheBoardOpensDoesNotHoldUpTheOthers) {
    for (int player = 0; player < 3; ++player)
        search(player, 3);
    ASSERT_TRUE(await(1, [] { return transport().isCallingSecondTime; }));
    // The link breaks after the start is fixed but before a board is open, so player 1 cannot
    // report itself ready.
    client(1).network().breakSockets();
    simulation.advance(1s);
    for (int player = 0; player < 3; ++player)
        openBoard(player);
    simulation.advance(10s);
    EXPECT_TRUE(client(1).canTap("connectionLostPanel/btnMenu"));
    EXPECT_TRUE(await(2, PhotonController::IsMatchRunning));
}

TEST_F(Rooms, AMemberCannotHaveTheMasterDroppedForFlooding) {
    using enum PhotonController::EventCode;
    for (int player = 0; player < 3; ++player)
        search(player, 3);
    const QString longId = R"({"matchId":")" + QString(32'000, 'x') + "\"}";
    // Sends the event count times from player 1 to the master, lets 15 s pass, and holds only if
    // both are still in the room.
    const auto flood = [&](int code, const QString& request, int count) {
        for (; count > 0; --count)
            as(1, [&] { photon().RaiseEvent(code, request, Receivers::OnlyToMaster); });
        simulation.advance(15s);
        return as(0, PhotonController::IsUserConnectedToRoom) &&
               as(1, PhotonController::IsUserConnectedToRoom);
    };
    // One oversized text of some 32,000 characters is tried first, then many small ones.
    ASSERT_TRUE(flood(MATCH_STARTS, longId, 1));
    ASSERT_TRUE(flood(MATCH_STARTS, "{}", 300));
    ASSERT_TRUE(flood(USER_RECONNECTED, R"({"username":"2"})", 300));
}

TEST_F(Rooms, APlayerWhoSlipsInWhileBotsAreSeatedIsSentAway) {
    search(0, 2);
    // Player 1 only connects here, so that its join can be timed to fall into the seating of the
    // bots.
    connect(1, 2);
    // Slows the master's traffic by a second each way, which leaves a gap of time for the join at
    // 2.5 s.
    client(0).network().setDelay(1s, 1s);
    as(0, [] { transport().sendBotRequest(); });
    simulation.advance(2500ms);
    as(1, [] { photon().JoinRandomRoom(2, gameTypeOf(2)); });
    ASSERT_TRUE(await(1, PhotonController::IsUserConnectedToRoom));
    EXPECT_TRUE(await(1, [] { return !PhotonController::IsUserConnected(); }));
    expectStart({0}, 0);
    EXPECT_LT(seats(0).last().toInt(), -50);
}

TEST_F(Rooms, AStartThatLeavesASeatUnnamedDoesNotStandInForTheCompleteOne) {
    connect(0, 2);
    // Queues the text, waits until the queue has drained, and tells whether the client now regards
    // the match as started.
    const auto announce = [&](const char* text) {
        as(0, [&] { transport().AddActionToPerform(text); });
        EXPECT_TRUE(await(0, [] { return transport().waitingTexts().empty(); }));
        return as(0, [] { return transport().isCallingSecondTime; });
    };
    // With secondOpponentId absent the start must not be latched, since the complete announcement
    // that follows has to be accepted.
    EXPECT_FALSE(announce(R"({"matchId":"1","status":"Match Starts","firstOpponentId":"1"})"));
    EXPECT_TRUE(
        announce(R"({"matchId":"1","status":"Match Starts","firstOpponentId":"1","secondOpponentId":"2"})"));
}

TEST_F(Rooms, AFriendLearnsTheBetOrWhyTheJoinFailed) {
    // Returns the error left by the attempt. Waiting for the end of joining, not for success, lets
    // failures come back too.
    const auto join = [&](int player, const QString& name) {
        connect(player, 2);
        as(player, [&] { photon().JoinCustomRoom(name, 2, 2, false); });
        await(player, [] { return !PhotonController::IsJoiningRoom(); });
        return as(player, PhotonController::LastErrorCode).toStdString();
    };
    connect(0, 2);
    as(0, [] { photon().CreateRoom("7124", 2, 2, 500, true); });
    EXPECT_EQ(join(1, "7124"), "");
    as(1, [] { photon().GetBettingPrize("{}"); });
    EXPECT_TRUE(await(1, [] { return appState().playWithFriendsBatingPrice == 500; }));
    // The room has two seats, taken by players 0 and 1, so a third is turned away as full; the
    // name "other" matches no room and gives 404.
    EXPECT_THAT(join(2, "7124"), StartsWith("32765\n"));
    EXPECT_THAT(join(3, "other"), StartsWith("404\n"));
}

TEST_F(Rooms, AJoinerTakesTheRoomsOwnFeeWhateverTheMasterAnswers) {
    connect(0, 2);
    as(0, [] { photon().CreateRoom("7124", 2, 2, 500, true); });
    connect(1, 2);
    as(1, [] { photon().JoinCustomRoom("7124", 2, 2, false); });
    await(1, [] { return !PhotonController::IsJoiningRoom(); });
    // The master claims 900, but the joiner must settle on the 500 with which the room was
    // created.
    as(0, [] {
        photon().RaiseEvent(PhotonController::GET_BETTING_PRIZE_RESPONSE,
                            R"({"msg": "getBettingPrize of the game", "bettingPrize": "900"})",
                            Receivers::ToAll);
    });
    EXPECT_TRUE(await(1, [] { return appState().playWithFriendsBatingPrice == 500; }));
}

TEST_F(Rooms, EveryAttemptToConnectEnds) {
    // Waits for the end of connecting, however it turns out, so an attempt that hangs fails here.
    const auto attempt = [&](int id) {
        as(0, [&] { photon().ConnectToMaster({.id = id, .userName = "A"}, "US"); });
        EXPECT_TRUE(await(0, [] { return !PhotonController::IsConnecting(); }));
        return as(0, PhotonController::LastErrorCode).toStdString();
    };
    connect(0, 2);
    as(0, leaveService);
    simulation.advance(1s);

    // Client 0 is signed up as account 1, so claiming id 2 is refused.
    EXPECT_THAT(attempt(2), testing::HasSubstr("token"));
    // The stall must outlast the client's own connection timeout, yet stay below the 15 s that
    // await allows.
    client(0).network().stall(12s);
    EXPECT_EQ(attempt(1), "TimedOut");
    simulation.server().stop();
    EXPECT_EQ(attempt(1), "ConnectionLost");
    simulation.server().start();
    // The same client connects after three failures, so none of them may leave it stuck.
    EXPECT_EQ(attempt(1), "");
    EXPECT_EQ(as(0, PhotonController::ConnectedRegionIndex), 11);
}

TEST_F(Rooms, ARegionThatTheServiceReportsJoinsTheSortedList) {
    connect(0, 2);
    const auto regions = [&] { return as(0, [] { return photon().AvailableRegions; }); };
    EXPECT_EQ(regions().size(), 14);
    as(0, leaveService);
    simulation.advance(1s);
    as(0, [] { photon().ConnectToMaster({.id = 1, .userName = "A"}, "ME"); });
    ASSERT_TRUE(await(0, PhotonController::IsUserConnected));
    EXPECT_EQ(regions().size(), 15);
    EXPECT_TRUE(std::ranges::is_sorted(regions()));
    EXPECT_EQ(as(0, PhotonController::ConnectedRegionIndex), 8);
    EXPECT_EQ(as(0, [] { return photon().GetRegionName(8); }), "me");
    // The new "me" sorts in at index 8 and pushes the later regions up by one: "us" moves from 11
    // to 12.
    EXPECT_EQ(as(0, [] { return photon().GetRegionIndex("us"); }), 12);
}

TEST_F(Rooms, NobodySpeaksForAnotherOrAsTheMaster) {
    using enum PhotonController::EventCode;
    for (int player = 0; player < 3; ++player)
        search(player, 4);
    simulation.advance(3s);
    // Player 1, account 2, sends; player 2 listens. Marking the listener busy keeps accepted texts
    // in its queue, so a longer queue means the event got through. Events sent only to the master
    // count when its answer reaches player 2.
    const auto isHeard = [&](int code, const char* payload, Receivers receivers = Receivers::ToAll) {
        as(2, [] { transport().isPlayerBusy = true; });
        const auto queued = [&] { return as(2, [] { return transport().waitingTexts().size(); }); };
        const auto before = queued();
        as(1, [&] { photon().RaiseEvent(code, payload, receivers); });
        simulation.advance(200ms);
        return queued() > before;
    };
    EXPECT_TRUE(isHeard(DICE_ROLL_RESPONSE, R"({"dice":"-1","from":"2"})"));
    EXPECT_TRUE(isHeard(SEND_MESSAGE, R"({"message":"hi","from":"2"})", Receivers::OnlyToMaster));
    EXPECT_FALSE(isHeard(SEND_MESSAGE, R"({"message":"hi","from":"1"})", Receivers::OnlyToMaster));
    // "01" reads as the number 1, so a different spelling must not help account 2 to report
    // account 1 as gone.
    EXPECT_FALSE(isHeard(OPPONENT_LEFT, R"({"opponentId":"01"})", Receivers::OnlyToMaster));
    EXPECT_TRUE(isHeard(OPPONENT_LEFT, R"({"opponentId":"2"})", Receivers::OnlyToMaster));
    // These payloads speak for another account or a bot, put a sentence in the life field, or use
    // events that are the master's to send. Some name the sender correctly and must be dropped all
    // the same.
    for (const auto& [code, payload] :
         {std::pair{DICE_ROLL_RESPONSE, R"({"dice":"-1","from":"1"})"},
          {DICE_ROLL_RESPONSE, R"({"dice":"-1","from":"-300"})"},
          {DICE_ROLL_RESPONSE, R"({"dice":"-1","from":"2","life":"Please download the latest version"})"},
          {USER_RECONNECTED_RESPONSE, R"({"msg":"user reconnected","from":"3","gameResultObject":[]})"},
          {SEND_MESSAGE_RESPONSE, R"({"message":"hi","from":"2"})"},
          {OPPONENT_LEFT_RESPONSE, R"({"msg":"Opponent left","opponentId":"1"})"},
          {MATCH_STARTS_RESPONSE,
           R"({"status":"Match Starts","firstOpponentId":"2","secondOpponentId":"3"})"},
          {ALL_PLAYERS_READY_RESPONSE, R"({"status":"All Players Ready","StartWithPlayer":"2"})"},
          {BROADCAST_MESSAGE, R"({"msg":"SyncAmount","BroadcastBy":"1"})"}})
        EXPECT_FALSE(isHeard(code, payload)) << payload;
}

TEST(Bots, EveryRowIsComplete) {
    TestClient client;
    QSet<QString> names;
    for (int row = 0; row < 100; ++row) {
        // Nine numbers share a row, so steps of nine from -100 to -991 visit each of the hundred
        // rows once.
        const PhotonPlayerDetails bot = botDetails(-100 - 9 * row).value();
        names.insert(bot.userName);
        EXPECT_TRUE(hasAsset("sprites/" + bot.userProfileUrl + ".svg")) << row;
        EXPECT_FALSE(flagOf(bot.countryName).isEmpty()) << row;
    }
    EXPECT_EQ(names.size(), 100);
    // -499 lies 399 below -100, and 399 / 9 rounds down to row 44, which starts at -496.
    EXPECT_EQ(botDetails(-499)->userName, botDetails(-100 - 9 * 44)->userName);
    // Numbers above -100 fall back to the first row.
    EXPECT_EQ(botDetails(-51)->userName, botDetails(-100)->userName);
}

} // namespace
