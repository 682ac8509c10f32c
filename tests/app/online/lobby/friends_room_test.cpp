/*
 * Plays rooms among friends with several clients on one simulation, from making the room to the
 * board and the payment of the fee. A host makes a room, the code that comes back is given to the
 * guests, and simulated time then runs until a screen, the board or a message appears. Some tests
 * go around the screens and speak to the room through PhotonController or RoomClient, to see that
 * the fee stands whatever is sent. Coins are taken only after the board is reached, so the checks
 * on them wait a few seconds more.
 */
#include "app_state/pref_keys.hpp"
#include "lobby_fixture.hpp"
#include "online/transport/photon_controller.hpp"
#include "platform/system/clipboard.hpp"

using lobby_taps::createRoom;
using lobby_taps::joinRoom;

TEST_F(Lobby, FriendsJoinByCodeAndAFullRoomStartsByItself) {
    TestGame& host = addPlayer();
    TestGame& guest = addPlayer();
    const QString code = createRoom(host, 2, 2);
    EXPECT_EQ(host.world().local<Clipboard>().text(), code);
    host.advance(1s);
    EXPECT_EQ(host.text("lblTime"), "02:59");

    // The start overtakes the game server's answer about the prizes, which then counts for nothing.
    answer("getFriendsBetting", {.status = 500});
    guest.network().setDelay(600ms, 600ms);
    // The blanks around the code must be dropped before the room is looked for.
    joinRoom(guest, ' ' + code + ' ');
    ASSERT_TRUE(reachesBoard(host) && reachesBoard(guest));
    host.advance(5s);
    for (Client* player : {&host, &guest}) {
        // Each player began with 1000 coins and paid the fee of 500. The two fees together make
        // the winner's 1000.
        EXPECT_EQ(stateOf(*player).TotalCoins, 500);
        EXPECT_THAT(stateOf(*player).playWithFriendWinningPrice, testing::ElementsAre(1000, 0, 0, 0));
        EXPECT_EQ(player->world().preferences().getString(pref::SavedRoomId), code);
    }
}

TEST_F(Lobby, TheMasterStartsEarlyWithThoseWhoCame) {
    TestGame& host = addPlayer();
    // With the service failing, the device has to make up a code of its own, which can be told by
    // its dot.
    answer("getRoomCode", {.status = 500});
    const QString code = createRoom(host, 4);
    EXPECT_TRUE(code.contains('.')) << "made on the device";
    // Digits, a dot, the table's size of 4, more digits and then six letters.
    EXPECT_THAT(code.toStdString(), testing::MatchesRegex("[0-9]+\\.4[0-9]+[a-z]{6}"))
        << "as secret as the service's";
    EXPECT_FALSE(host.canTap("frdStartBtn"));

    const std::array guests{&addPlayer(), &addPlayer()};
    joinRoom(*guests[0], code);
    // The letters of the code may be typed in either case.
    joinRoom(*guests[1], code.toUpper());
    host.advance(8s);
    // Starting is left to the host. A guest reads the host's name, which the host's own screen
    // lists in its first row.
    EXPECT_FALSE(guests[0]->canTap("frdStartBtn"));
    EXPECT_EQ(guests[0]->text("txtWillStartGame"), host.text("PlayerData1/lblName") + " will start the game");

    host.tap("frdStartBtn");
    for (Client* player : {&host, guests[0], guests[1]}) {
        ASSERT_TRUE(reachesBoard(*player));
        // The room was made for four, but the match and its prizes are worked out for the three
        // who came.
        EXPECT_EQ(stateOf(*player).totalPlayersCount, 3);
        EXPECT_THAT(stateOf(*player).playWithFriendWinningPrice, testing::ElementsAre(240, 30, 0, 0));
    }

    // Once the match has started the code no longer lets anyone in, even though one seat was never
    // taken.
    TestGame& latecomer = addPlayer();
    joinRoom(latecomer, code);
    EXPECT_TRUE(comes(latecomer, "MessagePopup"));
}

TEST_F(Lobby, AHostWhoseOnlyGuestIsLongGoneWaitsAgain) {
    TestGame& host = addPlayer();
    TestGame& guest = addPlayer();
    joinRoom(guest, createRoom(host, 4));
    host.advance(8s);
    EXPECT_TRUE(host.canTap("frdStartBtn"));
    guest.back();
    // The guest's row is looked at after more than two minutes, not right after the leaving. By
    // then the host is alone again and may no longer start.
    host.advance(125s);
    EXPECT_FALSE(host.canTap("frdStartBtn"));
    EXPECT_EQ(host.text("PlayerData2/lblName"), "Waiting…");
}

TEST_F(Lobby, AFailedJoinKeepsTheFormOpenForAnotherTry) {
    TestGame& host = addPlayer();
    TestGame& guest = addPlayer();
    const QString code = createRoom(host, 3);
    // An empty code is refused on an error screen of its own; the codes below get a message popup.
    joinRoom(guest, "");
    guest.tap("ErrorMsgScreen/btnOk");

    // No room was made under either code here, yet the first is refused for the coins. The price
    // is thus judged from the code itself, before the room is looked for.
    for (const auto& [typed, heading] :
         {std::pair("6147123", "Not enough coins"), std::pair("6122123", "Room not found")}) {
        lobby_taps::walk(guest, {lobby_taps::codeField, "btnJoinRoom"}, typed);
        ASSERT_TRUE(comes(guest, "MessagePopup"));
        EXPECT_EQ(guest.text("MessagePopup/HeadLine"), heading);
        guest.tap("MessagePopup/btnOk");
    }
    // A copied code may bring a line end along, which must not spoil it.
    guest.world().local<Clipboard>().setText(code + '\n');
    lobby_taps::walk(guest, {"btnPaste", "btnJoinRoom"});
    EXPECT_TRUE(comes(guest, "Three_Player"));
}

TEST_F(Lobby, TheFeeMustBeOnOfferAffordableAndWithinTheLimits) {
    TestGame& host = addPlayer();
    host.tap("btnFriends");
    // The form opens at the lowest fee, so there is nothing to go down to.
    EXPECT_FALSE(host.canTap("btnMinus"));
    while (host.canTap("btnPlus"))
        host.tap("btnPlus");
    // The highest fee can be chosen but not paid from the 1000 coins the player has; this is
    // refused when the room is to be made.
    EXPECT_EQ(host.text("EntryFee"), "2000");
    host.tap("btnCreateRoom");
    EXPECT_EQ(host.text("MessagePopup/HeadLine"), "Not enough coins");

    // One step down from 2000 is 1000, which is just above a limit of 999 and is allowed by a
    // limit of 1000. The limit is therefore inclusive, and a change to it counts while the form is
    // open.
    host.world().preferences().setInt(pref::FriendsBettingMaxLimit, 999);
    lobby_taps::walk(host, {"MessagePopup/btnOk", "btnMinus", "btnCreateRoom"});
    EXPECT_THAT(host.text("MessagePopup/Description").toStdString(),
                testing::StartsWith("Enter values from"));

    host.world().preferences().setInt(pref::FriendsBettingMaxLimit, 1000);
    lobby_taps::walk(host, {"MessagePopup/btnOk", "btnCreateRoom"});
    EXPECT_TRUE(comes(host, searchScreen)) << "exactly the fee is enough";
}

TEST_F(Lobby, LeavingWhileTheRoomIsMadeAsksFirstAndMakesNone) {
    TestGame& host = addPlayer();
    lobby_taps::walk(host, lobby_taps::toNewRoom(2));
    host.advance(1500ms);
    host.back();
    host.tap("comfirmationScreen/btnYes");
    // Leaves time for answers that were still on their way, which must not make the room after
    // all.
    host.advance(10s);
    EXPECT_TRUE(isAtHome(host));
    // IsUserConnectedToRoom is asked without naming a player, so the host's world has to be the
    // current one.
    const World::Scope scope(host.world());
    EXPECT_FALSE(PhotonController::IsUserConnectedToRoom());
}

TEST_F(Lobby, AGuestWhoCannotPayTheRoomsRealFeeGivesUpTheSeat) {
    TestGame& host = addPlayer();
    TestGame& guest = addPlayer();
    // The first three steps towards a public table stop before one is chosen. The host is then
    // connected but in no room, and can make one by hand.
    lobby_taps::walk(host, lobby_taps::toTable(2).first(3));
    host.advance(2s);
    // A room with a fee of 5000 under a name that does not tell it. The guest learns the price
    // inside the room, not from the code.
    host.world().guard([] { PhotonController::Instance()->CreateRoom("cheap_22", 2, 2, 5000, true); });
    joinRoom(guest, "cheap_22");
    ASSERT_TRUE(comes(guest, "frdRoomMatchDetails"));
    EXPECT_EQ(guest.text("entryAmt"), "5000");
    guest.advance(20s);
    lobby_taps::walk(guest, {"MessagePopup/btnOk", "btnMainMenu"});
    EXPECT_TRUE(isAtHome(guest));
    // The seat was given up before anything was paid.
    EXPECT_EQ(stateOf(guest).TotalCoins, 1000);
}

TEST_F(Lobby, NotEvenTheMasterCanChangeARoomsFee) {
    TestGame& host = addPlayer();
    TestGame& guest = addPlayer();
    joinRoom(guest, createRoom(host, 3, 1));
    host.advance(8s);
    // Tries a higher fee, none and a negative one, each in three ways: as a room property, as a
    // broadcast and as an answer about the prize. The guest must stay at 200 each time.
    for (const int fee : {900, 0, -200}) {
        host.world().guard([fee] {
            PhotonController* room = PhotonController::Instance();
            World::current().service<RoomClient>()->setRoomProperties({{"bettingPrize", fee}});
            room->BroadcastMessage(
                {{"msg", "SyncAmount"}, {"EntryAmount", fee}, {"WinningPrize", 1}, {"TimeRemaining", 99}});
            room->RaiseEvent(
                PhotonController::GET_BETTING_PRIZE_RESPONSE,
                QString(R"({"msg": "getBettingPrize of the game", "bettingPrize": "%1"})").arg(fee),
                Receivers::ToAll);
        });
        host.advance(1s);
        EXPECT_EQ(stateOf(guest).currentBatingPrice, 200) << fee;
    }
}

TEST_F(Lobby, AGuestCannotRewriteTheFeeThatLaterFriendsPay) {
    TestGame& host = addPlayer();
    TestGame& cheat = addPlayer();
    TestGame& friendly = addPlayer();
    const QString code = createRoom(host, 3, 1);
    joinRoom(cheat, code);
    ASSERT_TRUE(comes(cheat, searchScreen));

    // Again and again, so that the master's own record never has the last word.
    joinRoom(friendly, code);
    // Writes the false fee anew before each 100 ms, at most 50 times or for 5 seconds, and stops
    // once the friend's search screen is up.
    for (int step = 0; step < 50 && !friendly.shows(searchScreen); ++step) {
        cheat.world().guard([] {
            World::current().service<RoomClient>()->setRoomProperties({{"bettingPrize", 2000}});
        });
        simulation.advance(100ms);
    }
    ASSERT_TRUE(comes(friendly, searchScreen)) << "not stuck behind the loading screen";
    EXPECT_EQ(stateOf(friendly).currentBatingPrice, 200);
    for (Client* player : {&host, &cheat, &friendly})
        ASSERT_TRUE(reachesBoard(*player));
    host.advance(5s);
    // 1000 coins less the fee of 200, for the cheat as well.
    for (Client* player : {&host, &cheat, &friendly})
        EXPECT_EQ(stateOf(*player).TotalCoins, 800) << "everybody paid the fee of the room's name";
}

TEST_F(Lobby, TheFriendsScreensChoicesAndWayBackAreTheMenus) {
    // The page's colours and back button need the screen's name in front, as the tests here do for
    // names that occur on more than one screen.
    TestGame& host = addPlayer();
    const auto isChecked = [&](const QString& path) { return host.item(path)->property("checked").toBool(); };
    host.tap("btnFriends");
    host.tap("PlayWithFriendsScreen/blue");
    host.tap("btnPlayers3");
    // The menu takes the choices, and the page shows them as the menu has them.
    EXPECT_EQ(stateOf(host).totalPlayersCount, 3);
    EXPECT_EQ(stateOf(host).playerSelectedColor, Colour::Blue);
    EXPECT_TRUE(isChecked("PlayWithFriendsScreen/blue") && isChecked("btnPlayers3"));
    EXPECT_FALSE(isChecked("PlayWithFriendsScreen/red") || isChecked("btnPlayers2"));
    host.tap("PlayWithFriendsScreen/btnBack");
    EXPECT_FALSE(host.shows("PlayWithFriendsScreen"));

    // Made from the menu again after going back, so the choice of three players from before must
    // give way to four.
    const QString code = createRoom(host, 4);
    EXPECT_EQ(stateOf(host).totalPlayersCount, 4);
    host.tap("onlinePlayerSearchingScreen/btnShare");
    EXPECT_TRUE(host.world().local<Clipboard>().text().startsWith("I Am Enjoying Brightreel Ludo"));
    host.tap("onlinePlayerSearchingScreen/btnBack");
    EXPECT_FALSE(host.shows("onlinePlayerSearchingScreen"));
}
