/*
 * Checks what the game hands to the services around it: achievements, best scores, the rating
 * popup, reminders and sharing. Some tests play a match to its end and read the screens that
 * follow. Others set the win counters in prefs and appState() and call AchievementScript directly,
 * then compare the analytics log. The two toast tests compare rectangles in scene coordinates, so
 * they need a laid out or drawn result screen first. Outgoing calls are caught by RecordedShares,
 * the URL opener and the list of pending notifications.
 */
#include "app/features/meta_support.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/scene/game_window.hpp"
#include "engine/scene/scenes.hpp"
#include "meta/game_services/achievement_script.hpp"
#include "meta/game_services/google_play_integration.hpp"
#include "meta/reminders/rate_us_manager.hpp"
#include "meta/share/vx_social_share.hpp"
#include "platform/desktop/desktop_notifications.hpp"
#include "platform/plugin/share_plugin.hpp"
#include "platform/system/url_opener.hpp"
#include "vxplugins/liveops/variables/variable_overrides.hpp"

using testing::ElementsAre;

namespace {

// Stands in for the platform's share plugin and keeps just the target lists and the last picture.
// The unnamed parameters, such as text and title, are dropped, so a test can't check them here.
struct RecordedShares final : SharePlugin {
    void OnSocialShareText(const QString&, const QString&, const QString& list) override {
        targets.append(list);
    }
    void OnSocialShareImageText(const QString&, const QString&, const QString& path,
                                const QString&) override {
        picture = path;
    }
    void OnSocialShareVideoText(const QString&, const QString&, const QString&, const QString&) override {}
    bool isPackageInstalled(const QString&) override { return false; }

    QStringList targets;
    QString picture;
};

void openService(TestGame& game, const char* control) {
    game.tap(control);
    game.advance(1s);
}

} // namespace

TEST(GameServices, AWinShowsInAchievementsScoresAndStatistics) {
    TestGame game;
    beatComputer(game);
    // The prize is read off the wallet before the relaunch, since the best score for computer
    // matches has to equal it.
    const QString prize = QString::number(wallet() - 1000);
    relaunch(game);
    openService(game, "btnAchievements");
    EXPECT_EQ(game.text("unlockedCount"), "1 of 26 unlocked");
    game.back();
    openService(game, "btnLeaderboard");
    EXPECT_EQ(game.text("computer/score0"), prize);
    EXPECT_FALSE(game.shows("online/score0"));
    game.tap("btnBack");

    // The online counters are set by hand beside the one computer win. The joined text "173" is
    // therefore 1 computer win, 7 online wins and 3 online losses.
    appState().winMatchesCount = 7;
    appState().lossMatchesCount = 3;
    game.tap("btnStatistics");
    EXPECT_EQ(game.text("computer/won") + game.text("online/won") + game.text("online/lost"), "173");
    EXPECT_EQ(game.text("levelBarText"), "3/6");
}

TEST(GameServices, TheAchievementToastCoversNoControlOfTheResult) {
    // Four rows of standings bring the result's buttons down to where a toast sits.
    OfflineGame game(MatchKind::Computer, 4);
    // Makes Blue finish first and the others after it. While nobody has finished, Blue's turn
    // gives true == true and the seat finishes, whereas any other seat plays a 2. Once Blue is in
    // finishingOrder, another seat's turn gives false == false, and that seat finishes.
    while (!game.match().isMatchOver())
        (game.inTurn() == Colour::Blue) == game.match().finishingOrder.empty() ? game.finishSeat()
                                                                               : game.play(2);
    ASSERT_TRUE(game.advanceUntil([&] { return game.shows("GameCompleteScreen"); }));
    // Columns take their layout only when drawn.
    game.screenshot();
    game.advance(200ms);
    // Stops the test here if no toast is up, as its rectangle would prove nothing.
    ASSERT_TRUE(game.text("Toast").startsWith("Achievement unlocked!"));
    const QQuickItem* toast = game.item("Toast");
    // Items sit in different parents, so both rectangles are mapped to the scene before they are
    // compared.
    const QRectF notice = toast->mapRectToScene(toast->boundingRect());
    const QList<QQuickItem*> controls = game.controls();
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_GE(controls.size(), 4);
    for (const QQuickItem* control : controls) {
        const QRectF place = control->mapRectToScene(control->boundingRect());
        EXPECT_FALSE(place.intersects(notice)) << control->objectName().toStdString();
    }
    // Where a place clear of the buttons leaves the standings and counts in sight, the toast takes it.
    for (const char* shown : {"Winner_Name", "PrizeCount", "txtwincount", "txtlosecount"}) {
        const QQuickItem* item = game.item(shown);
        EXPECT_FALSE(item->mapRectToScene(item->boundingRect()).intersects(notice)) << shown;
    }
}

TEST(GameServices, TheAchievementToastIsPlacedBeforeEachFrameShowsItOverTheResultAndTheRateUsPopup) {
    OfflineGame game(MatchKind::Computer, 4);
    // Makes the rating popup due, so that it opens over the result during the 4 s watched below.
    RateUsManager::instance().IncreaseSessionCount(3);
    // A window draws the end of the match, a frame whenever the test asks for one.
    GameWindow window(game.world());
    window.resize(Scenes::designSize.toSize());
    window.show();
    while (!game.match().isMatchOver())
        (game.inTurn() == Colour::Blue) == game.match().finishingOrder.empty() ? game.finishSeat()
                                                                               : game.play(2);
    QSet<QString> passed;
    for (Seconds time = 0s; time < 4s; time += 10ms) {
        game.advance(10ms);
        // Without a toast there is nothing that could cover a control, so the step is skipped.
        if (!game.shows("Toast"))
            continue;
        {
            // The world is current just while the window draws; the scope ends before the items
            // are measured.
            const World::Scope scope(game.world());
            // Draws a frame at once, so the positions read below are those the frame was shown
            // with.
            window.grabWindow();
        }
        const QQuickItem* toast = game.item("Toast");
        const QRectF notice = toast->mapRectToScene(toast->boundingRect());
        for (const QQuickItem* control : game.controls()) {
            // Names are gathered only in steps where the toast is up. That lets the last check
            // prove that both the result and the popup were on screen beside it, and not merely at
            // some other time.
            passed.insert(control->objectName());
            EXPECT_FALSE(control->mapRectToScene(control->boundingRect()).intersects(notice))
                << control->objectName().toStdString() << " at " << std::lround(time / 1ms) << " ms";
        }
    }
    // Both the result's buttons and, once the popup is up, its own were drawn beside the toast.
    EXPECT_TRUE(passed.contains("btnMenu") && passed.contains("btnSure"))
        << passed.values().join(' ').toStdString();
}

TEST(GameServices, AWonMatchCountsTowardsTheAchievementsOfItsKind) {
    TestGame game;
    // With four wins stored, the match played here is the fifth, which is what brings in
    // computer_wins_5.
    prefs().setInt(pref::WinComputerMatchCount, 4);
    beatComputer(game);
    EXPECT_THAT(logged("unlock_achievement", "achievement_id"),
                ElementsAre("computer_wins_1", "computer_wins_5"));
}

TEST(GameServices, EachAchievementIsReportedAtItsOneWin) {
    TestGame game;
    // Runs one past 500, the highest win count that has an achievement.
    for (int wins = 1; wins <= 501; ++wins) {
        // One value goes to the stored wins and to the streak. Online is raised first, so the sum
        // of both kinds passes through odd and even values: in round 5 it is 5 + 4 = 9 at the
        // first call and 5 + 5 = 10 at the second.
        prefs().setInt(pref::WinMatchCount, appState().consecutuiveMultiPlayerWin = wins);
        AchievementScript::totalWinVsMultiplayer();
        prefs().setInt(pref::WinComputerMatchCount, appState().consecutuiveComputerWin = wins);
        AchievementScript::totalWinVsComputer();
    }
    // The 1002 calls may log only 24 events, so an achievement repeated at a later win would show
    // up here.
    EXPECT_EQ(logged("unlock_achievement", "achievement_id").size(), 24);
    openService(game, "btnAchievements");
    EXPECT_EQ(game.text("unlockedCount"), "24 of 26 unlocked");
}

TEST(GameServices, AWinReportsTheAchievementsOfItsOwnCountersOnly) {
    TestGame game;
    // One finished win: the counters as they stand after it, and the achievements it has to
    // report, in the order of the log.
    struct Win {
        bool isOnline;
        int onlineWins, computerWins, streak;
        QStringList reported;
    };
    // Totals add up both kinds. 9 online and 11 computer wins make 20 and report all_wins_20,
    // while 9 and 12 make 21 and report nothing. Thresholds must be met exactly: a streak of 6 or
    // 4 reports no streak.
    const Win wins[] = {
        {true, 5, 0, 1, {"online_wins_5"}},
        {true, 6, 0, 3, {"online_streak_3"}},
        {true, 25, 0, 5, {"online_wins_25", "online_streak_5"}},
        {true, 9, 11, 7, {"online_streak_7", "all_wins_20"}},
        {true, 9, 12, 2, {}},
        {true, 4, 6, 10, {"online_streak_10", "all_wins_10"}},
        {true, 300, 1, 2, {"online_wins_300"}},
        {true, 500, 0, 4, {"online_wins_500"}},
        {false, 0, 20, 7, {"computer_wins_20", "computer_streak_7", "all_wins_20"}},
        {false, 0, 50, 3, {"computer_wins_50", "computer_streak_3"}},
        {false, 3, 7, 6, {"all_wins_10"}},
        {false, 2, 100, 5, {"computer_wins_100", "computer_streak_5"}},
        {false, 5, 3, 10, {"computer_streak_10"}},
    };
    for (const Win& win : wins) {
        prefs().setInt(pref::WinMatchCount, win.onlineWins);
        prefs().setInt(pref::WinComputerMatchCount, win.computerWins);
        // The other kind's streak would give it away if the wrong one were read.
        appState().consecutuiveMultiPlayerWin = win.isOnline ? win.streak : 0;
        appState().consecutuiveComputerWin = win.isOnline ? 0 : win.streak;
        // The log grows over all rows, so its length before the call marks where this row's events
        // begin.
        const qsizetype before = logged("unlock_achievement", "achievement_id").size();
        win.isOnline ? AchievementScript::totalWinVsMultiplayer() : AchievementScript::totalWinVsComputer();
        EXPECT_EQ(logged("unlock_achievement", "achievement_id").mid(before), win.reported)
            << win.isOnline << ' ' << win.onlineWins << ' ' << win.computerWins << ' ' << win.streak;
    }
}

TEST(GameServices, SigningOutLastsUntilAScreenIsAskedFor) {
    TestGame game;
    GooglePlayIntegration::SharedInstance()->logout();
    EXPECT_EQ(game.text("Toast"), "Log out Successfully");
    relaunch(game);
    EXPECT_FALSE(GooglePlayIntegration::SharedInstance()->isValidorNot());
    // Submitted while signed out, this score must not turn up on the page opened next.
    GooglePlayIntegration::SharedInstance()->submitScoreComputer(500);
    openService(game, "btnLeaderboard");
    EXPECT_TRUE(game.shows("BestScoresPage"));
    EXPECT_FALSE(game.shows("score0"));
}

TEST(RateUs, ComesBackOnlyAfterNotNow) {
    for (const QString answer : {"back", "btnNotNow", "btnNever", "btnSure"}) {
        // Lowers the session count to 1, so that the first match already brings the popup.
        TestGame game([](World& world) { VXPlugins::overrideVariable(world, "RATE_US_SESSION_COUNT", "1"); });
        beatComputer(game);
        ASSERT_TRUE(game.shows("RateUsPopup"));
        answer == "back" ? game.back() : game.tap(answer);
        EXPECT_TRUE(game.canTap("btnMenu"));
        // The comparison turns into 1 for btnSure and 0 for the other answers, so only that answer
        // opens a page.
        EXPECT_EQ(urlOpener().opened().size(), answer == "btnSure");
        EXPECT_FALSE(RateUsManager::instance().IsRateUsAvailable());
        relaunch(game);
        // Back counts as "not now": both bring the question again in the next run, while btnNever
        // and btnSure end it.
        EXPECT_EQ(RateUsManager::instance().IsRateUsAvailable(), answer == "back" || answer == "btnNotNow");
    }
}

TEST(Reminders, ArePendingOnlyWhileThePlayerIsAway) {
    TestGame game;
    // Pausing stands for the player leaving the game, and that is when the reminders are set.
    game.world().setPaused(true);
    std::vector<qint64> hours;
    // Turns each due time into whole hours from now. 1h / 1ms is 3600000, so a reminder 86400000
    // ms ahead gives 24, and the integer division drops any remainder.
    for (const Json& reminder : pendingNotifications())
        hours.push_back((reminder.at("due").get<qint64>() - game.world().localTime().toMSecsSinceEpoch()) /
                        (1h / 1ms));
    EXPECT_THAT(hours, ElementsAre(1, 24, 72));
    game.world().setPaused(false);
    EXPECT_TRUE(pendingNotifications().empty());
    relaunch(game);
    EXPECT_TRUE(pendingNotifications().empty());
    // Quitting counts as being away too, so the three reminders are back.
    game.world().quit();
    EXPECT_EQ(pendingNotifications().size(), 3U);
}

TEST(Sharing, PassesTheListedTargets) {
    // The test and the launch hook share one recorder, so the targets from before and after the
    // restart end up in the same list.
    const auto shares = std::make_shared<RecordedShares>();
    TestGame game([shares](World& world) { world.provide<SharePlugin>(shares); });
    VXSocialShare::ShareTextToAll("text", "title");
    // The published file replaces the built-in list of two targets. Its trailing space comes out
    // as a comma, so "example.one " is passed on as "example.one,".
    publishFile(game, VXSocialShare::socialFileName, "example.one ");
    VXSocialShare::ShareTextToAll("text", "title");
    EXPECT_THAT(shares->targets, ElementsAre("example.messages,example.mail", "example.one,"));
    VXSocialShare::ShareImageToAll("PNG", "text", "title");
    EXPECT_EQ(shares->picture, "UE5H");
}
