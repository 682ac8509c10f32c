/*
 * Seats strangers at public tables and follows the search from the choice of a table through the
 * countdown to the board, or back home when it fails. Most tests walk the screens with toTable and
 * let simulated time pass, so the times they advance are tied to the countdown of one minute.
 * Others feed in messages through WebSocketController, the Photon notices or Roster, to bring
 * about orders of events that are hard to reach by tapping. Coins may change only once the board
 * is reached, and a failed search must leave the player able to begin another.
 */
#include "app_state/log_handller.hpp"
#include "engine/files.hpp"
#include "lobby_fixture.hpp"
#include "online/lobby/roster/roster.hpp"
#include "online/lobby/roster/roster_entries.hpp"
#include "online/transport/bots.hpp"
#include "online/transport/photon_controller.hpp"
#include "online/transport/web_socket_controller.hpp"

#include <QBuffer>

using lobby_taps::toTable;
using lobby_taps::walk;

TEST_F(Lobby, OnePlayerAloneGetsBotsAfterHalfAMinute) {
    TestGame& player = addPlayer();
    walk(player, toTable(4, 2, Colour::Green));
    player.advance(1500ms);
    EXPECT_EQ(player.text("lblTime"), "00:59");
    // Now 29.5 seconds into the search: still no bots, and nothing paid yet.
    player.advance(28s);
    EXPECT_EQ(player.text("PlayerData2/lblName"), "Searching…");
    EXPECT_EQ(stateOf(player).TotalCoins, 1000);

    ASSERT_TRUE(reachesBoard(player));
    const GameControler& state = stateOf(player);
    ASSERT_EQ(state.onlinePlayersDetails.size(), 4U);
    // Green was asked for, but the seat follows from the ids. The list runs from the lowest id to
    // the highest while the seat numbers run the other way, so the player, behind the bots, gets
    // number 0 and red.
    EXPECT_EQ(state.serverGivenColor, Colour::Red) << "bots have the lowest ids";
    EXPECT_EQ(state.onlinePlayersDetails.back()->indexNumber, 0);
    EXPECT_TRUE(state.onlinePlayersDetails.front()->profilePicture.startsWith("user_icon/"));
    EXPECT_EQ(state.gameType, "6");
    // Four fees of 200 make 800, of which 480 + 160 + 80 = 720 are paid out.
    EXPECT_EQ(std::tuple(state.currentWiningPrice, state.secondWinPrice, state.thirdWinPrice),
              std::tuple(480, 160, 80));
    player.advance(3s);
    EXPECT_EQ(state.TotalCoins, 800);
}

TEST_F(Lobby, PlayersOfOneTableShareTheCountdownAndAreSeatedById) {
    TestGame& early = addPlayer();
    TestGame& late = addPlayer();
    TestGame& elsewhere = addPlayer();
    // The names tell the order of creation, not of arrival: "late" sits down ten seconds before
    // "early" here.
    walk(late, toTable(4));
    late.advance(10s);
    walk(early, toTable(4));
    walk(elsewhere, toTable(4, 2));
    early.advance(3s);
    // The last two characters are the seconds. The one who came later must take over the running
    // countdown instead of starting at a full minute.
    EXPECT_NEAR(early.text("lblTime").right(2).toInt(), late.text("lblTime").right(2).toInt(), 2);
    // Each player stands first on the own screen, so the other is found in the second row there.
    EXPECT_EQ(early.text("PlayerData2/lblName"), late.text("PlayerData1/lblName"));
    EXPECT_EQ(early.text("PlayerData3/lblName"), "Searching…");

    ASSERT_TRUE(reachesBoard(early) && reachesBoard(late));
    // The seat does not depend on who came first: the player created last is red although it was
    // at the table before the other.
    EXPECT_EQ(stateOf(early).serverGivenColor, Colour::Green);
    EXPECT_EQ(stateOf(late).serverGivenColor, Colour::Red);
    EXPECT_EQ(stateOf(early).names, stateOf(late).names);
    // The third player chose another table, so the match of the other two must not carry it along.
    EXPECT_TRUE(elsewhere.shows(searchScreen));
}

TEST_F(Lobby, ANewcomerIsNotTimedOutByAMasterWhoHasNotBegunToCount) {
    TestGame& master = addPlayer();
    TestGame& newcomer = addPlayer();
    // Both stop before choosing a table, so that they can sit down 100 ms apart, before the
    // master's countdown has begun.
    walk(master, toTable(4).first(3));
    walk(newcomer, toTable(4).first(3));
    newcomer.advance(3s);
    master.tap("Room1");
    master.advance(100ms);
    newcomer.tap("Room1");
    newcomer.advance(5500ms);
    EXPECT_EQ(newcomer.text("PlayerData2/lblName"), master.text("PlayerData1/lblName"));
    // The minute less the five whole seconds that have passed.
    EXPECT_EQ(newcomer.text("lblTime"), "00:55");
}

TEST_F(Lobby, TablesComeFromTheServerAndNeedTheirFee) {
    TestGame& player = addPlayer();
    // The first table costs one coin more than the player has, the second has no usable id, the
    // third has a negative fee, and the last sends its fee as text.
    answer("BettingTwoPlayer", {.status = 200, .body = R"({"status": true, "resultObject": [
        {"id": 7, "bettingPrize": 1001, "winningPrize": 5}, {"id": "x", "bettingPrize": 1},
        {"id": 8, "bettingPrize": -50, "winningPrize": 9},
        {"id": 21, "bettingPrize": "1000", "winningPrize": 1500, "secondPlace": 3}]})"});
    walk(player, toTable(2, 7));
    // A table whose id is not a number is left out, while the others in the same answer are still
    // shown.
    EXPECT_FALSE(player.shows("Roomx"));
    EXPECT_EQ(player.text("Room8/EntryFee"), "0");
    player.tap("notEnoughCoinPanel/btnOk");

    player.tap("Room21");
    EXPECT_TRUE(player.shows(searchScreen));
    const GameControler& state = stateOf(player);
    // The text "1000" counts as a number, and it is exactly what the player owns. The server's
    // secondPlace of 3 does not become a second prize at this table for two.
    EXPECT_EQ(std::tuple(state.currentRoomCode, state.currentBatingPrice, state.secondWinPrice),
              std::tuple(10, 1000, 0));
    EXPECT_EQ(state.gameType, "14");
}

TEST_F(Lobby, EachFailureOnTheWayToATableIsToldAndLeadsHome) {
    TestGame& player = addPlayer();
    // Waits for the message, closes it and checks that the menu is usable again. Each failure
    // below begins from there, so one that did not lead home would also upset the next.
    const auto isToldOf = [&](const QString& heading) {
        player.advance(3s);
        EXPECT_EQ(player.text("MessagePopup/HeadLine"), heading);
        player.tap("MessagePopup/btnOk");
        player.advance(2s);
        EXPECT_TRUE(isAtHome(player)) << heading.toStdString();
    };

    player.network().setReachable(false);
    player.tap("btnOnline");
    isToldOf("Server unavailable");
    player.network().setReachable(true);

    // Here the server does answer, but with a refusal, which is told under another heading than no
    // answer at all.
    answer("BettingTwoPlayer", {.status = 200, .body = R"({"status": false})"});
    walk(player, toTable(2).first(3));
    isToldOf("Sorry!");

    // Comes last because the server is not started again.
    simulation.server().stop();
    walk(player, toTable(2).first(3));
    isToldOf("Try Again");
}

TEST_F(Lobby, GoingBackWhileConnectingOpensNothingLater) {
    TestGame& player = addPlayer();
    walk(player, toTable(2).first(3));
    player.back();
    // Long enough for a late connection to arrive, which must not open the tables over the menu.
    player.advance(5s);
    EXPECT_TRUE(isAtHome(player));
}

TEST_F(Lobby, ASearchThatFindsNobodyTimesOut) {
    TestGame& master = addPlayer();
    TestGame& player = addPlayer();
    walk(master, toTable(4));
    master.advance(2s);
    master.world().setPaused(true); // So nobody asks for bots.
    walk(player, toTable(4));
    // Needs more than the usual 10 seconds, as the whole minute has to run out.
    ASSERT_TRUE(comes(player, "lblTimeOut", 60s));
    EXPECT_EQ(player.text("lblTimeOut"), "Time is up!");
    // The clock stands at one second, not at zero, when the message appears; a little over a
    // second later the player is home.
    EXPECT_EQ(player.text("lblTime"), "00:01");
    player.advance(1100ms);
    EXPECT_TRUE(isAtHome(player));
    EXPECT_EQ(stateOf(player).TotalCoins, 1000);
}

TEST_F(Lobby, ARosterThatStaysShortEndsTheSearchAndTheNextOneWorks) {
    TestGame& player = addPlayer();
    walk(player, toTable(2));
    player.advance(3s);
    // Announces a match with an opponent whose id belongs to nobody here, so the roster can never
    // be completed.
    player.world().guard([&] {
        WebSocketController::SharedInstance()->AddActionToPerform(
            QString(R"({"status": "Match Starts", "firstOpponentId": %1, "secondOpponentId": 999})")
                .arg(appState().USER_ID));
    });
    player.advance(1s);
    // Once the match has been announced the back key and button no longer leave the search. The
    // timeout has to end it.
    player.back();
    EXPECT_FALSE(player.canTap("btnBack"));
    ASSERT_TRUE(comes(player, "lblTimeOut", 25s));
    EXPECT_EQ(player.text("lblTimeOut"), "Connection lost!");
    player.advance(10s);
    EXPECT_TRUE(isAtHome(player));

    // A second search must not find anything left over from the failed one, neither the message
    // nor the announced ids.
    walk(player, toTable(2));
    EXPECT_TRUE(reachesBoard(player));
}

TEST_F(Lobby, TheAnnouncedSeatsCutTheRosterAndOutlastLateWaitingLists) {
    TestGame& player = addPlayer();
    // Kept for the whole test, because the singletons used below belong to the current world.
    const World::Scope scope(player.world());
    walk(player, toTable(2));
    player.advance(3s);
    // Hands in a peer's details as though they had just arrived from the room.
    const auto introduce = [](int id) {
        PhotonController::notices().OnPhotonUserDetails(
            userDetailsAnswer(PhotonPlayerDetails{.id = id, .actorNumber = 4, .userName = "Someone"}));
    };
    introduce(900);
    // 900 is already known but not among the announced ids, so it loses its place. The waiting
    // list that follows names it again and must not bring it back.
    Roster::instance()->OnMatchStartEventFound({901, appState().USER_ID});
    Roster::instance()->DownloadPlayerRecord({900});
    // 902 was never announced, and 901 comes twice. Of these, 901 alone may be seated, and once.
    introduce(902);
    introduce(901);
    introduce(901);

    ASSERT_TRUE(reachesBoard(player));
    const auto& seated = appState().onlinePlayersDetails;
    ASSERT_EQ(seated.size(), 2U);
    // The player has the lower id and so stands first in the list with number 1; 901 stands second
    // with number 0.
    EXPECT_EQ(std::tuple(seated[0]->indexNumber, seated[1]->id, seated[1]->indexNumber),
              std::tuple(1, 901, 0));
}

TEST_F(Lobby, PicturesOfPeersAreShippedAvatarsOrDownloads) {
    TestGame& player = addPlayer();
    const World::Scope scope(player.world());
    // A bare number and the full path of a shipped avatar are accepted. Other names, even of an
    // existing picture or an empty one, give the neutral picture.
    const std::pair<const char*, const char*> pictures[]{{"07", "user_icon/07"},
                                                         {"user_icon/03", "user_icon/03"},
                                                         {"../logo", "user_icon/user"},
                                                         {"logo", "user_icon/user"},
                                                         {"", "user_icon/user"}};
    for (const auto& [name, sprite] : pictures)
        EXPECT_EQ(rosterEntry({.id = 900, .userProfileUrl = name})->profilePicture, sprite);
    // A dice number outside the known ones falls back instead of being kept.
    EXPECT_EQ(rosterEntry({.id = 900, .userDice = 77})->userDice, eDiceType::DEFAULT);

    QByteArray png;
    QBuffer buffer(&png);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(&buffer, "PNG");
    // A picture is served for the id 55 alone. The other peer's download fails and must leave the
    // neutral picture.
    answer("/identity/55/picture", {.status = 200, .body = png});
    walk(player, toTable(4));
    player.advance(3s);
    for (const auto& [id, socialId] : {std::pair(900, "55"), std::pair(901, "no such id")})
        PhotonController::notices().OnPhotonUserDetails(
            userDetailsAnswer(PhotonPlayerDetails{.id = id,
                                                  .userName = "Someone",
                                                  .userProfileUrl = PhotonPlayerDetails::socialPicture,
                                                  .emailId = socialId}));
    player.advance(1s);
    EXPECT_TRUE(spriteOf(player.item("PlayerData2/Photo")).contains("facebook_profile"));
    EXPECT_EQ(spriteOf(player.item("PlayerData3/Photo")), "user_icon/user");
}

TEST_F(Lobby, OnTheMatchServersPathTheRosterComesFromTheGameServer) {
    TestGame& other = addPlayer();
    // The switches are set through the launch hook, so they are already off when the player comes
    // to the menu.
    TestGame& player = addPlayer(
        [](World&) { PhotonController::switches() = {.IsEnabled = false, .CanPerformAction = false}; });
    const World::Scope scope(player.world());
    walk(player, toTable(4));
    // The other player never goes to a table, so its name can come only from the server. Sorted by
    // id the four are -400, -199, other and player, with the numbers 3, 2, 1 and 0, which gives
    // green to other and yellow to -199.
    Roster::instance()->OnMatchStartEventFound({stateOf(other).USER_ID, -199, appState().USER_ID, -400});
    ASSERT_TRUE(reachesBoard(player));
    EXPECT_EQ(appState().names[Colour::Green], stateOf(other).photonPlayerDetails.userName);
    EXPECT_EQ(appState().names[Colour::Yellow], botDetails(-199)->userName);
}

TEST_F(Lobby, TheMasterSendsItsTimeEveryFifteenSecondsAndTheSmallerTimeWins) {
    TestGame& master = addPlayer();
    TestGame& newcomer = addPlayer();
    walk(master, toTable(4));
    master.advance(5s);
    walk(newcomer, toTable(4));
    ASSERT_TRUE(comes(newcomer, "lblTime"));
    newcomer.advance(2s);
    const auto shown = [&] { return newcomer.text("lblTime").right(2).toInt(); };
    const auto tell = [&](int remaining) {
        const World::Scope scope(newcomer.world());
        WebSocketController::SharedInstance()->AddActionToPerform(
            QString(R"({"msg": "SyncCurrentTime", "TimeRemaining": %1, "BroadcastBy": "the test"})")
                .arg(remaining));
    };
    for (const int change : {+5, -3}) {
        SCOPED_TRACE(change);
        const int before = shown();
        // Waits for the clock to tick, so that exactly one more tick falls into the 1100 ms below.
        // Begun in the middle of a second, there might be two.
        ASSERT_TRUE(newcomer.advanceUntil([&] { return shown() != before; }, 2s));
        const int own = shown();
        tell(own + change);
        newcomer.advance(1100ms);
        // With 50 on the clock, a message of 55 is ignored and 49 is shown next, while a message
        // of 47 is taken over and shows 46.
        EXPECT_EQ(shown(), std::min(own, own + change) - 1);
    }

    ASSERT_TRUE(reachesBoard(newcomer));
    const World::Scope scope(newcomer.world());
    // The log has to be written out before the file is read, or the latest lines might be missing.
    LogHandller::writeAllText();
    QList<int> received;
    // Keeps the times received from the master and drops those that the test sent itself, told
    // apart by their BroadcastBy text.
    for (const QByteArray& line : readFile(LogHandller::filePath()).value_or("").split('\n'))
        if (line.contains("Server response = ") && line.contains(R"("SyncCurrentTime")") &&
            !line.contains("the test"))
            received.append(parseJson(line.mid(line.indexOf('{'))).value().at("TimeRemaining").get<int>());
    // The first is the master's answer to the newcomer's arrival.
    ASSERT_FALSE(received.isEmpty());
    // Fifteen seconds lie between the two, and no further one came before the board was reached.
    EXPECT_EQ(received.mid(1), QList({45, 30}));
}
