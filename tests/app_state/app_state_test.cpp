/*
 * Checks the app state through what it leaves outside itself: preferences, events, the log file
 * and the calls that the fake host records. Each test has a client of its own, and those that need
 * the GameControler create it through wake, which lets them prepare the preferences or restart the
 * client first. Time comes from the client, so log lines and unlock periods can be compared
 * exactly.
 */
#include "app_state/app_events.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/message_script.hpp"
#include "support/fake_app_state_host.hpp"
#include "support/test_client.hpp"

#include <QRegularExpression>

namespace {

/// The app state alone, as it is before anything else has run, with a fake of the floors above it.
struct AppState : testing::Test {
    // Creating the component is what runs its start-up, so preferences set before the call are
    // what the start-up finds.
    GameControler& wake() { return *client.world().create<GameControler>(); }
    static QString log() { return QString::fromUtf8(readFile(LogHandller::filePath()).value()); }

    TestClient client{ClientOptions{.launch = &FakeAppStateHost::provideTo}};
};

} // namespace

TEST_F(AppState, OnlyAFirstRunWritesTheDefaults) {
    EXPECT_EQ(wake().TotalCoins, 0);
    // The fallback of -1 tells a stored 0, as under TotalCoin, from a key that was never written.
    for (const auto& [key, value] : {std::pair{"TotalCoin", 0},
                                     {"spin7", 10},
                                     {"multiPlayerThirdWin2", 2500},
                                     {"twoPlayerWinning8", 20000},
                                     {"friendsSecondPlace1", 250},
                                     {"sound", 1}})
        EXPECT_EQ(prefs().getInt(key, -1), value) << key;

    // 99 differs from the default of 10, so writing the defaults a second time would show. The
    // text under TotalCoin is no number, and the next start settles on 50 coins.
    prefs().setInt("spin7", 99);
    prefs().setString("TotalCoin", "many");
    client.restart();
    EXPECT_EQ(wake().TotalCoins, 50);
    EXPECT_EQ(prefs().getInt("spin7"), 99);
}

TEST_F(AppState, ACoinChangeReachesTheMenuOnlyWhileItIsUpAndIsUploadedEitherWay) {
    GameControler& state = wake();
    QStringList heard;
    AppEvents& events = AppEvents::instance();
    // Both events write to one list, so their order is checked as well.
    events.walletChanged.subscribe(&state, [&] { heard.append("wallet"); });
    events.pointsChanged.subscribe(&state, [&](bool isSpin) { heard.append(isSpin ? "spin" : "points"); });
    for (const bool isMenuUp : {false, true}) {
        FakeAppStateHost::get().isMenuShowing = isMenuUp;
        state.UpdateCoin(5, "test");
    }
    // The first "points" comes from the change with the menu down; "wallet" and the second
    // "points" come from the one with the menu up.
    EXPECT_THAT(heard, testing::ElementsAre("points", "wallet", "points"));
    EXPECT_EQ(prefs().getInt("TotalCoin"), state.TotalCoins);
}

TEST_F(AppState, SkinsAreOwnedForGoodOrUnlockedForAWhile) {
    GameControler& state = wake();
    state.SetDicePurchased(eDiceType::ZORVAN_1);
    state.SetDicePurchased(eDiceType::KADET_1);
    EXPECT_EQ(state.GetPurchasedDices(), "1,3,");
    state.SetDicePurchased(eDiceType::PELLUM_1);
    EXPECT_EQ(state.GetPurchasedDices(), "1,3,4");

    VirtualClock& clock = client.simulation().clock();
    // Two days from here end at local midnight on 1970-01-01, which is 621355968000000000 in ticks
    // of 100 nanoseconds since the year 1. The offset of an hour is there to tell local time from
    // UTC, which would give a smaller number.
    clock.setLocalTime({QDate(1969, 12, 30), QTime(0, 0), Qt::OffsetFromUTC, 3600});
    state.SetDiceUnlockPeriod(eDiceType::LUMETTE_1, 2);
    EXPECT_EQ(prefs().getString("LUMETTE_1_UnlockPeriod"), "621355968000000000");
    EXPECT_TRUE(state.IsDiceUnlocked(eDiceType::LUMETTE_1));
    // This is exactly the stored end, which no longer belongs to the period. Once the check has
    // found the skin locked, its key is gone too.
    clock.setLocalTime(clock.localTime().addDays(2));
    EXPECT_FALSE(state.IsDiceUnlocked(eDiceType::LUMETTE_1));
    EXPECT_FALSE(prefs().has("LUMETTE_1_UnlockPeriod"));

    prefs().setString("LUMETTE_1_UnlockPeriod", "soon");
    EXPECT_FALSE(state.IsDiceUnlocked(eDiceType::LUMETTE_1));
}

TEST_F(AppState, TheProfileForOtherPlayersNeverHoldsTheDeviceId) {
    GameControler& state = wake();
    const auto load = [&](const QString& emailId) {
        state.LoadUserDetails(
            {{"userObject", {{"userId", "7"}, {"win", 3}, {"userProfile", "fox"}, {"emailId", emailId}}}});
        return std::pair(state.photonPlayerDetails.userProfileUrl, state.photonPlayerDetails.emailId);
    };
    prefs().setString("fbemail", client.world().deviceId());
    EXPECT_EQ(load(client.world().deviceId()), std::pair(QString("fox"), QString()));
    EXPECT_EQ(state.photonPlayerDetails.winMatches, "3");
    // The stored fbemail is still the device id, so the address from the user object is used. Once
    // fbemail holds something else, as with "456" below, it wins over the "123" that is loaded.
    EXPECT_EQ(load("123"), std::pair(QString("Facebook_Profile"), QString("123")));
    prefs().setString("fbemail", "456");
    EXPECT_EQ(load("123").second, "456");
}

TEST_F(AppState, TheLogWritesTimesAsPrintfDoes) {
    LogHandller::clearAllText();
    QString expected;
    // Steps that land on, beside and far from the halfway points between thousandths.
    for (const double step :
         {0.0005, 0.001, 0.0004999, 0.0005001, 0.2, 0.0015, 123.4565, 86'399.9995, 0.0005}) {
        // The steps add up, so each comparison is about a running total, and the last 0.0005 lands
        // on top of more than 86,400 seconds.
        client.advance(Seconds(step));
        const World& world = client.world();
        expected += QString::asprintf("Real Time = %.3f Game Time =    %.3f", world.realTime().count(),
                                      world.gameTime().count());
        LogHandller::printNormalText("at");
    }
    LogHandller::writeAllText();
    QString written;
    for (const QRegularExpressionMatch& time :
         QRegularExpression("Real Time = \\S+ Game Time = +\\S+").globalMatch(log()))
        written += time.captured();
    EXPECT_EQ(written, expected);
}

TEST_F(AppState, TheLogIsWrittenAtTheEleventhLineAndAtQuit) {
    LogHandller::clearAllText();
    for (int line = 0; line < 10; ++line)
        LogHandller::printText("plain");
    // Ten lines are only held in memory. The error line below is the eleventh and brings all of
    // them into the file at once.
    EXPECT_EQ(log(), "");
    client.advance(1.5s);
    LogHandller::printErrorText("last");
    EXPECT_EQ(log().count("\n  Time = 2025-03-03 10:00:00_plain"), 10);
    EXPECT_TRUE(log().endsWith("10:00:01 Real Time = 1.500 Game Time =    1.500 ___ 0]    ERROR  last"));

    wake();
    client.world().quit();
    // The write at quit replaces the text of the file, so the ten earlier lines are gone.
    EXPECT_FALSE(log().contains("plain"));
    EXPECT_TRUE(log().endsWith("Enter in On application Quit......."));
}

TEST_F(AppState, ThePopupsButtonOverTheMenuClicksAndLeavesItsScreensAndTheMatchLinkUnlessAskedToJustClose) {
    const QStringList leaves{"click", "close menu screens", "drop link handleButton"};
    struct Case {
        bool isMenuUp, isIgnoringBackKey, isSearching, isJustClosing;
        QStringList asked;
    };
    // With the back key ignored, the button asks nothing of the host, unless a search is running,
    // which brings back the whole list.
    for (const auto& [isMenuUp, isIgnoringBackKey, isSearching, isJustClosing, asked] :
         {Case{false, false, false, false, {}},
          {true, false, false, false, leaves},
          {true, false, false, true, {"click"}},
          {true, true, false, false, {}},
          {true, true, true, false, leaves}}) {
        SCOPED_TRACE(testing::Message() << isMenuUp << isIgnoringBackKey << isSearching << isJustClosing);
        showQml(client, "MessagePopup {}", "import Ludo.AppState");
        FakeAppStateHost& host = FakeAppStateHost::get();
        // The host serves all the cases, so what the last one asked must not count for this one.
        host.asked.clear();
        host.isMenuShowing = isMenuUp;
        host.isSearching = isSearching;
        MessageScript& popup = *MessageScript::SharedInstance();
        popup.isIgnoreBackKey = isIgnoringBackKey;
        popup.showMessage("text", "heading");
        popup.JustClosePopup = isJustClosing;
        client.tap("MessagePopup/btnOk");
        EXPECT_EQ(host.asked, asked);
        EXPECT_FALSE(client.shows("MessagePopup"));
    }
}
