/*
 * Feeds the game canned or simulated server answers and checks what it keeps of them. Most tests
 * script an endpoint through Wire, trigger the matching request, advance the game's time so the
 * answer arrives, and then read preferences, state and visible panels. The cases centre on answers
 * that are incomplete or out of range, which must leave earlier values alone and the player able
 * to go on.
 */
#include "app_support.hpp"
#include "online/lobby/online_entry.hpp"

namespace {

// Prize n is worth n points, so the last prize shows how many were read: eight prizes leave 8 in
// "spin7".
QByteArray spinAnswer(int prizeCount, const QByteArray& rest) {
    QByteArrayList prizes;
    for (int prize = 1; prize <= prizeCount; ++prize)
        prizes.append("{\"points\":\"" + QByteArray::number(prize) + "\"}");
    return R"({"status":true,"resultObject":[)" + prizes.join(',') + "]," + rest + "}";
}

} // namespace

TEST(ServerData, TheSpinAnswerIsTakenAsFarAsItIsSoundAndAlwaysEndsTheLoadingScreen) {
    const QByteArray coolDown = R"("message":"less than 24 hrs","timeRemaining":)";
    // Each row holds a body, the expected last prize and whether the timer should be running.
    // Three prizes are too few, so their sound time is ignored as well. An unreadable time costs
    // only the timer, not the prizes.
    const std::tuple<QByteArray, int, bool> cases[] = {
        {spinAnswer(8, coolDown + R"("23:59:59")"), 8, true},
        {spinAnswer(8, coolDown + R"("00:00:02")"), 8, false},
        {spinAnswer(8, coolDown + R"("soon")"), 8, false},
        {spinAnswer(3, coolDown + R"("23:59:59")"), 0, false},
        {"<html>", 0, false},
    };
    TestGame game;
    Wire wire(game);
    for (const auto& [body, lastPrize, startsTimer] : cases) {
        SCOPED_TRACE(body.toStdString());
        // One game serves all rows, so both preferences return to their untouched values first;
        // otherwise a row could pass on the result of the one before.
        prefs().setInt("spin7", 0);
        prefs().setInt(pref::isTime, 1);
        wire.answer("getSpinWheelPrize", body);
        EventManage::SharedInstance()->showLoadingScreen(true);
        WebServices::SharedInstance()->updateValues();
        // Longer than the cool-down of two seconds in the second row, which is therefore over by
        // the time of the check.
        game.advance(4s);
        EXPECT_EQ(prefs().getInt("spin7"), lastPrize);
        EXPECT_EQ(prefs().getInt(pref::isTime) == 0, startsTimer);
        EXPECT_FALSE(game.shows("loadingScreen"));
    }
}

TEST(ServerData, TheDailyRewardAndTheFriendsPrizesComeFromTheServer) {
    TestGame game;
    EXPECT_EQ(textOf(findItem(game.world().scenes().root(), "Reward")), "100");
    EXPECT_EQ(appState().day, "Day 1");

    game.tap("btnFriends");
    OnlineEntry::instance()->showRoomValue();
    game.advance(3s);
    EXPECT_GT(appState().playWithFriendWinningPrice[0], 100);

    // The same steps without a server must lead back to the main menu with a message.
    game.simulation().server().stop();
    game.tap("btnFriends");
    OnlineEntry::instance()->showRoomValue();
    game.advance(1s);
    EXPECT_EQ(appState().gameStates, GameStates::MAINMENU);
    EXPECT_TRUE(game.shows("MessagePopup"));
}

TEST(ServerData, ADailyRewardBelowNothingIsNone) {
    TestGame game;
    Wire wire(game);
    wire.answer("getDailyReward", R"({"status":true,"msg":{"Points Clamed":-500,"day":2}})");
    WebServices::SharedInstance()->getDailyReward();
    game.advance(1s);
    EXPECT_FALSE(game.shows("dailyRewardPanel"));
    // The balance is read after a restart, so a deduction of 500 that had been saved would show.
    game.restart();
    EXPECT_EQ(prefs().getInt(pref::TotalCoin), 1000);
}

TEST(ServerData, LimitsNeedABaseUrlAndCountsNeedThreeElements) {
    TestGame game;
    Wire wire(game);
    const int serversLimit = appState().PlayWithFriendsMinPrice;
    // Asks for both answers at once and returns the price limit and the player count that the game
    // then holds.
    const auto ask = [&](const QByteArray& base, const QByteArray& lastCount) {
        wire.answer("getGameConstants",
                    "{" + base + R"("status":true,"response":[{"maxPrice":900,"minPrice":"9"}]})");
        wire.answer("OnlinePlayers",
                    R"({"status":true,"resultObject":[0,{"totalPlayers":4})" + lastCount + "]}");
        WebServices::SharedInstance()->getGameConstant();
        WebServices::SharedInstance()->getOnlinePlayersList();
        game.advance(1s);
        return std::pair(appState().PlayWithFriendsMinPrice, appState().normalOnlinePlayers);
    };
    // Without a base URL the limit stays as it was, and a list of two elements leaves the count at
    // 0.
    EXPECT_EQ(ask("", ""), std::pair(serversLimit, 0));
    // Now both are taken: the price "9" is read although it is text, and the count 4 comes from
    // the middle element.
    EXPECT_EQ(ask(R"("baseUrl":"",)", R"(,{"totalPlayers":2})"), std::pair(9, 4));
    EXPECT_TRUE(game.shows("totalUsers"));
}

TEST(ServerData, SkinNumbersThatNameNoSkinAreIgnored) {
    TestGame game;
    WebServices::UpdateValuesInPrefs({{"userDice", "x"}, {"ownedDices", "2,,y,9,-1,4"}});
    // Of the six entries only 2 and 4 name a skin; the blank, the letter, 9 and -1 are dropped.
    EXPECT_EQ(appState().GetPurchasedDices(), "2,4");
    WebServices::UpdateValuesInPrefs({{"userDice", 4}});
    // Comes after a valid choice, so it shows that 0 does not replace the skin already selected.
    WebServices::UpdateValuesInPrefs({{"userDice", 0}});
    EXPECT_EQ(appState().SelectedDice(), eDiceType::PELLUM_1);
}
