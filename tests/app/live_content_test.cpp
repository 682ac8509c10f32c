/*
 * Runs a simulated client against a simulated server whose content folder lies on disk, and checks
 * what the client takes from it. Most tests write an edit first, then restart the client and bring
 * it to the menu, and compare its state with what was written. Others put a proxy host in front of
 * the server, ask for single files directly, or move the simulated clock. The order matters: what
 * a running client holds is not expected to follow an edit until it is launched again.
 */
#include "harness/simulated_server.hpp"
#include "match/seats/players_group.hpp"
#include "match/turns/game_manager.hpp"
#include "meta/ads/vx_ad_support_manager.hpp"
#include "shared/envelope.hpp"
#include "support/test_game.hpp"
#include "vxplugins/core/plugins_manager.hpp"
#include "vxplugins/core/web/vx_country_util.hpp"
#include "vxplugins/core/web/vx_internet_connection_util.hpp"
#include "vxplugins/core/web/vx_server_time.hpp"
#include "vxplugins/liveops/more_games/vx_more_game_manger.hpp"

namespace {

using VXPlugins::PluginsManager;

// The name is simply appended, so it may carry a subfolder, as "files/a.txt" does.
QString contentPath(TestGame& game, const QString& name) {
    return game.simulation().server().dataFolder() + "/content/" + name;
}

// The tests expect new content to count from a launch, so without the restart the values of the
// running client would be looked at instead.
void relaunch(TestGame& game) {
    game.restart();
    game.reachMenu();
}

TEST(LiveContent, AnEditOnTheServerHoldsFromTheNextLaunchAndOutlastsIt) {
    TestGame game;
    EXPECT_EQ(PluginsManager::GetVariableValue("WoW_Factor"), "20");
    EXPECT_EQ(VXPlugins::VXCountryUtil::GetCountry(), "INDIA");
    // One value is a usable number and the other is a word. The launch has to get through both,
    // and the 9 must still arrive.
    writeFileAtomically(contentPath(game, "variables.json"),
                        R"({"RECONNECT_COUNT": 9, "Free_Spin_cap": "many"})");
    writeFileAtomically(contentPath(game, "files/new one.txt"), "fresh");
    // Run three times with the same expectations: after the edit, after the variables file is
    // broken, and with the server stopped. In the last two the 9 can come only from what an
    // earlier launch kept.
    const auto expectEdits = [&] {
        relaunch(game);
        EXPECT_TRUE(appState().IsVXIntialised);
        EXPECT_EQ(VXAdSupportManager::state().MAX_RECONNECT_COUNT, 9);
        // The file was written as "fresh" without a line end, and is read back with one added.
        EXPECT_EQ(PluginsManager::GetFileData("new one.txt"), "fresh\n");
    };
    expectEdits();
    writeFileAtomically(contentPath(game, "variables.json"), "{broken");
    expectEdits();
    game.simulation().server().stop();
    expectEdits();
}

/// Six thousand rolls of each of four seats whose pawns are all in the yard, as digits.
QList<QString> openingRolls(TestGame& game) {
    game.playLocal(4);
    game.advance(2s);
    QList<QString> rolls;
    for (PlayersGroup* seat : GameManager::SharedInstance()->seatsInPlay()) {
        QString faces;
        // getRandomNumber counts from 0, so a result of 5 is stored as '6'. Each roll takes one
        // character, which makes the length the number of rolls and lets the tests look for runs
        // as plain text.
        while (faces.size() < 6000)
            faces += QString::number(seat->getRandomNumber() + 1);
        rolls.append(faces);
    }
    return rolls;
}

TEST(LiveContent, EveryRuleAtZeroGivesPlainDiceFromTheNextLaunch) {
    TestGame game;
    const QString path = contentPath(game, "variables.json");
    Json variables = parseJson(*readFile(path)).value();
    // Just the keys that begin with "Rule" are changed, and they get the text "0", not a number.
    // The other variables keep the server's values.
    for (const auto& variable : variables.items())
        if (variable.key().starts_with("Rule"))
            variable.value() = "0";
    // Written while the client is already running, so the first rolls below must still lean and
    // the second ones, after the relaunch, must not.
    writeFileAtomically(path, writeJson(variables));

    // Every seat leans, not only the one in turn.
    const QList<QString> leaning = openingRolls(game);
    // Asserted, not expected, because the loop indexes four entries.
    ASSERT_EQ(leaning.size(), 4);
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        // Fair dice give about 1000 sixes in 6000 rolls, with a standard deviation of about 29, so
        // 1700 cannot be reached by luck.
        EXPECT_GT(leaning[seat].count('6'), 1700);
        // Fair dice would show "666" at about 5998 / 216, or 28, places, and "111" as often.
        // Finding neither means that such runs are prevented.
        EXPECT_FALSE(leaning[seat].contains("666") || leaning[seat].contains("111"));
    }

    relaunch(game);
    const QList<QString> plain = openingRolls(game);
    ASSERT_EQ(plain.size(), 4);
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        // The margin of 120 is a little over four standard deviations, wide enough for chance and
        // far too narrow for the leaning dice.
        for (const char face : std::string("123456"))
            EXPECT_NEAR(static_cast<double>(plain[seat].count(face)), 1000, 120) << face;
        EXPECT_TRUE(plain[seat].contains("666") && plain[seat].contains("111"));
    }
}

TEST(LiveContent, AllOfItComesThroughAProxysPathPrefix) {
    const QString proxy = "http://proxy.test/ludo";
    NewGame game(ClientOptions{.configure = [&](WorldOptions& options) { options.serverUrl = proxy; }});
    QStringList asked;
    const auto passOn = [&](HttpRequest request) {
        asked.append(request.url);
        request.url.replace(proxy, "http://" + Simulation::serverHost);
        return request.url == asked.last() ? HttpResponse{.status = 404}
                                           : game.network().sendBlocking(request);
    };
    game.simulation().internet().addHost("proxy.test", {.answer = passOn});
    game.reachMenu();
    game.advance(2s);
    EXPECT_TRUE(asked.contains(proxy + "/liveops/files/MoreGames/MoreGameConfig.txt"));
    EXPECT_TRUE(VXMoreGames::VXMoreGameManger::Instance()->bIsMoreGameInitilized());
}

TEST(LiveContent, TheShippedPingAndTimeAddressesAnswer) {
    using VXPlugins::Utilities::VXInternetConnectionUtil;
    TestGame game;
    VXInternetConnectionUtil::Initialize();
    game.advance(2s);
    EXPECT_TRUE(VXInternetConnectionUtil::IsInternetConnectionAvailable());

    const QDateTime now = game.world().localTime();
    VXPlugins::VXDateTimeUtility::Initialize();
    // Moves the device's clock three days on after the time was fetched. The result must stay
    // within a second of the earlier moment, so it cannot have been read from that clock.
    game.simulation().clock().setLocalTime(now.addDays(3));
    EXPECT_LT(std::abs(VXPlugins::VXDateTimeUtility::GetCurrentUTCTime().secsTo(now)), 2);
}

TEST(LiveContent, FilesHaveAnETagAndNothingElseIsServed) {
    TestGame game;
    writeFileAtomically(contentPath(game, "files/a.txt"), "a");
    const auto head = [&](const QString& path) {
        return game.network().sendBlocking({.method = "HEAD", .url = "http://ludo.test/liveops/" + path});
    };
    EXPECT_EQ(findHeader(head("files/a.txt").headers, "ETag"),
              QByteArray::fromStdString('"' + envelope::md5Hex("a") + '"'));
    // Two paths climb out of the folder, one of them with an escaped slash, one names a folder,
    // and one a file that lies outside the served folders. Each must look as if it were not there.
    for (const char* path : {"files/..%2Fkeys.json", "files/../../ludo.sqlite", "pictures/", "keys.json"})
        EXPECT_EQ(head(path).status, 404) << path;
}

TEST(Boot, RefillsTheDailyViewsOnANewDayOnly) {
    TestGame game;
    const int cap = VXAdSupportManager::state().Free_Spin_cap_value;
    EXPECT_GT(cap, 0);
    EXPECT_EQ(appState().homeAddValue, PluginsManager::GetVariableValue<int>("Free_Coins"));
    // Stands for a day on which all views are used up. The first relaunch falls on the same day
    // and must leave the zero alone; the second, a day later, must bring back the cap.
    prefs().setInt("Free_Spin_cap_value", 0);
    relaunch(game);
    EXPECT_EQ(VXAdSupportManager::state().Free_Spin_cap_value, 0);
    game.simulation().clock().setLocalTime(game.world().localTime().addDays(1));
    relaunch(game);
    EXPECT_EQ(VXAdSupportManager::state().Free_Spin_cap_value, cap);
    // The first launch and the two relaunches make three.
    EXPECT_EQ(prefs().getInt(VXAdSupportManager::launchCountKey), 3);
}

TEST(Boot, TheBackgroundPictureGoesEvenWhenTheSplashIsSkipped) {
    NewGame game;
    game.tapWhenReady("skipSplash");
    EXPECT_TRUE(game.shows("BackgroundPicture"));
    game.awaitMenuScene();
    EXPECT_FALSE(game.shows("BackgroundPicture"));
}

TEST(LiveContent, TheMenuPromotesTheServersGamesFromItsSecondVisit) {
    TestGame game;
    // Loads the menu scene again within the same launch, which is what counts as a second visit;
    // relaunch would begin anew.
    const auto revisitMenu = [&] {
        game.world().scenes().load(scene::MainMenu);
        game.advance(1s);
        game.reachMenu();
    };
    // Asks for the manager at each call, so the checks after the relaunch read the list as it is
    // then. The const reference keeps the temporary lambda alive to the end of the test.
    const auto& games = [] { return VXMoreGames::VXMoreGameManger::Instance()->GameInfoList(); };
    EXPECT_FALSE(game.shows("MoreGamesButton"));
    revisitMenu();
    EXPECT_EQ(games().size(), 3U);
    game.tap("MoreGamesButton");
    game.advance(1s);
    EXPECT_TRUE(game.canTap("btnDownload"));
    game.back();
    game.advance(1s);
    EXPECT_TRUE(game.canTap("MoreGamesButton"));

    Json feeds = parseJson(*readFile(contentPath(game, "news.json"))).value();
    feeds.erase(0);
    // After the erase the entries have moved down by one, so index 1 is the former third entry. It
    // must be the last of the two games left.
    feeds[1]["callOfAction"]["m_GameName"] = "Renamed";
    writeFileAtomically(contentPath(game, "news.json"), writeJson(feeds));
    relaunch(game);
    ASSERT_EQ(games().size(), 2U);
    EXPECT_EQ(games().back().m_GameName, "Renamed");
}

} // namespace
