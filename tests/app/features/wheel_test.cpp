/*
 * Spins the prize wheel and checks the payment, the 24 hour wait between free spins and the extra
 * spins that videos buy. The helpers follow the player's path: openWheel(), spinBy(), which leaves
 * the result up, then collectPrize(). The prize is already in the wallet while the result is
 * showing, so collecting it just closes the result. The end of the wait is held in the pref
 * "unbiasedTimer" and also known to the server, and several tests take away one of the two.
 */
#include "app/features/meta_support.hpp"
#include "meta/wheel/stored_timestamp.hpp"
#include "vxplugins/liveops/variables/variable_overrides.hpp"

namespace {

void openWheel(Client& game) {
    game.tap("btnSpin");
    game.advance(200ms);
}

/// Gives the prize, with its result still up.
int spinBy(Client& game, const char* control) {
    game.tap(control);
    // Long enough for the wheel to stop and the result to open; the text read next belongs to the
    // result.
    game.advance(6200ms);
    return game.text("txtWinCoin").toInt();
}

void collectPrize(Client& game) {
    game.tap("btnCollect");
    game.advance(1500ms);
}

// Two controls start a spin, and a wheel in its wait has to bar both.
bool offersSpin(const Client& game) {
    return game.canTap("ButtonSpin") || game.canTap("spinButton");
}

// Finds the prize by geometry and not by the game's own account of it. A label counts when its
// centre, mapped through the wheel's rotation, lies within 2 of x = 270 and above y = 300. Without
// such a label the result is -1.
int prizeUnderPointer(const Client& game) {
    for (int number = 1; number <= 8; ++number) {
        const QQuickItem* label =
            findItem(findItem(World::current().scenes().root(), "Circle"), "Text" + QString::number(number));
        const QPointF centre =
            label->mapToItem(World::current().scenes().root(), label->boundingRect().center());
        if (std::abs(centre.x() - 270) < 2 && centre.y() < 300 && game.shows("WheelScreen"))
            return textOf(label).toInt();
    }
    return -1;
}

} // namespace

TEST(Wheel, AFreeSpinPaysOnceAndItsCoolDownSurvivesARestartAndTheClock) {
    TestGame game;
    openWheel(game);
    game.tap("spinButton");
    game.advance(3s);
    // Back is pressed in mid-spin and must be ignored. The 3 s before it and the 3200 ms after
    // make up the 6200 ms of spinBy().
    game.back();
    EXPECT_FALSE(offersSpin(game) || game.canTap("btnBack"));
    game.advance(3200ms);
    const int prize = game.text("txtWinCoin").toInt();
    EXPECT_EQ(wallet(), 1000 + prize);
    EXPECT_TRUE(game.shows("Banner"));
    game.tap("btnCollect");
    // A second tap on the closing result must not pay again.
    game.tap("btnCollect");
    game.advance(300ms);
    EXPECT_EQ(game.text("timerText"), "23:59:59");
    game.advance(2s);
    EXPECT_EQ(game.text("wallet").toInt(), 1000 + prize);
    EXPECT_FALSE(game.shows("Banner") || offersSpin(game));

    // Without the server, only the stored end stands in the way.
    game.simulation().server().stop();
    game.advance(1h);
    // Puts the device's clock two days ahead. A wait measured by that clock alone would be over,
    // but the timer must show 22:59, for the one hour that really passed.
    game.simulation().clock().setLocalTime(game.world().localTime().addDays(2));
    relaunch(game);
    game.tap("btnOk");
    openWheel(game);
    EXPECT_FALSE(offersSpin(game));
    EXPECT_TRUE(game.text("timerText").startsWith("22:59:"));

    game.back();
    // The hour before and these 23 make up the full day, and the free spin returns while the wheel
    // is closed.
    game.advance(23h);
    EXPECT_EQ(prefs().getInt("FreeSpin"), 1);
    openWheel(game);
    EXPECT_TRUE(game.canTap("ButtonSpin") && game.canTap("spinButton"));
}

TEST(Wheel, VideosBuySpinsThatStopOnTheirPrizeAndLeaveTheCoolDownAlone) {
    constexpr int videos = 24;
    // Raises the daily limit of videos to 24, enough spins to see how the prizes spread.
    TestGame game(
        [](World& world) { VXPlugins::overrideVariable(world, "Free_Spin_cap", QString::number(videos)); });
    openWheel(game);
    EXPECT_EQ(game.text("spinHint"), "One free spin every 24 hours");
    int coins = 1000 + spinBy(game, "ButtonSpin");
    // Taken after the free spin, so that the end of the test can show that no video spin moved it.
    const QString end = prefs().getString("unbiasedTimer");
    std::set<int> prizes;
    for (int video = 0; video < videos; ++video) {
        collectPrize(game);
        watchVideo(game, "btnwatchVideo");
        EXPECT_FALSE(game.canTap("spinButton"));
        EXPECT_EQ(game.text("spinHint"), "An extra spin for the video you watched");
        const int prize = spinBy(game, "ButtonSpin");
        // The amount announced has to match the sector at which the wheel stopped.
        EXPECT_EQ(prize, prizeUnderPointer(game));
        prizes.insert(prize);
        coins += prize;
    }
    collectPrize(game);
    // At least six different prizes in 24 spins show that the wheel doesn't keep stopping at the
    // same few.
    EXPECT_GE(prizes.size(), 6U);
    EXPECT_EQ(wallet(), coins);
    EXPECT_EQ(prefs().getString("unbiasedTimer"), end);
    EXPECT_FALSE(game.shows("btnwatchVideo") || offersSpin(game));
}

TEST(Wheel, LeavingAResultKeepsThePrizeAndClearsTheSpinFlag) {
    TestGame game;
    openWheel(game);
    const int prize = spinBy(game, "ButtonSpin");
    // Leaves without collecting. The prize has been paid already, and the result must not wait
    // when the wheel is opened again.
    game.tap("btnBack");
    EXPECT_FALSE(appState().isSpinReward || game.shows("Banner"));
    openWheel(game);
    EXPECT_FALSE(game.shows("btnCollect") || offersSpin(game));
    EXPECT_EQ(wallet(), 1000 + prize);
}

TEST(Wheel, APrizeOfNothingUsesUpNothing) {
    TestGame game;
    for (int sector = 0; sector < 8; ++sector)
        prefs().setInt("spin" + QString::number(sector), 0);
    openWheel(game);
    game.tap("spinButton");
    game.advance(7s);
    EXPECT_TRUE(game.canTap("spinButton") && game.canTap("ButtonSpin") && game.canTap("btnBack"));
    EXPECT_EQ(wallet(), 1000);
    // A spin that won nothing starts no wait, so no end is written.
    EXPECT_FALSE(prefs().has("unbiasedTimer"));
}

TEST(Wheel, TheServersCoolDownHoldsWhenTheDeviceHasLostItsOwn) {
    // "soon" is no number and can't be read as an end, so the server's answer has to keep the
    // wheel shut.
    TestGame game([](World&) { prefs().setString("unbiasedTimer", "soon"); });
    openWheel(game);
    spinBy(game, "ButtonSpin");
    relaunch(game);
    game.advance(3s);
    openWheel(game);
    EXPECT_FALSE(offersSpin(game));
    EXPECT_TRUE(game.canTap("btnwatchVideo"));
}

TEST(Wheel, TheEndIsStoredAsLocalTicks) {
    TestClient client;
    const QDateTime time(QDate(2000, 1, 1), QTime(0, 0), Qt::OffsetFromUTC, 19800);
    WriteTimestamp("end", time);
    // Counts units of 100 ns from the start of year 1 to local midnight, without taking off the
    // offset of 5.5 hours: 730119 days * 864000000000 = 630822816000000000. Subtracting 2^63 gives
    // the stored number.
    EXPECT_EQ(prefs().getString("end"), "-8592549220854775808");
    const QDateTime fallback = time.addDays(9);
    EXPECT_EQ(ReadTimestamp("end", fallback), time);
    // Besides zero, empty and malformed text, a value that parses but is far too large must also
    // give the fallback.
    for (const char* absent : {"0", "", "12x", "4611686018427387903"}) {
        prefs().setString("end", absent);
        EXPECT_EQ(ReadTimestamp("end", fallback), fallback) << absent;
    }
}

TEST(Wheel, TheResultIsMadeAtItsFirstShowingWithThePrizeWrittenBeforeIt) {
    TestGame game;
    QQuickItem* root = World::current().scenes().root();
    openWheel(game);
    // The result's items don't exist until a spin has ended.
    EXPECT_EQ(findItem(root, "btnCollect"), nullptr);
    const int prize = spinBy(game, "spinButton");
    EXPECT_GT(prize, 0);
    EXPECT_EQ(wallet(), 1000 + prize);
    EXPECT_TRUE(game.canTap("btnCollect"));
    EXPECT_EQ(game.text("resultCountdown"), "23:59:59");
}

TEST(Wheel, TheWheelIsMadeAtItsFirstShowingAndShowsTheCoolDownThatRanBefore) {
    TestGame game;
    openWheel(game);
    spinBy(game, "ButtonSpin");
    collectPrize(game);
    relaunch(game);
    game.advance(3s);
    // Fetched after the relaunch, to look into the scenes of the new run.
    QQuickItem* root = World::current().scenes().root();
    EXPECT_EQ(findItem(root, "Circle"), nullptr);
    EXPECT_EQ(findItem(root, "timerText"), nullptr);
    openWheel(game);
    EXPECT_TRUE(game.text("timerText").startsWith("23:59:"));
    EXPECT_FALSE(offersSpin(game));
    EXPECT_TRUE(game.canTap("btnwatchVideo"));
    QQuickItem* circle = findItem(root, "Circle");
    ASSERT_NE(circle, nullptr);
    // Prefs count the sectors from 0 and the labels from 1, so "spin0" belongs to "Text1".
    for (int sector = 0; sector < 8; ++sector)
        EXPECT_EQ(textOf(findItem(circle, "Text" + QString::number(sector + 1))).toInt(),
                  prefs().getInt("spin" + QString::number(sector)))
            << sector;
}
