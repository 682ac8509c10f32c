/*
 * Checks the coin rewards a player earns outside a match's own prize, such as the daily bonus, the
 * free coins and the like reward. A test builds a fresh TestGame, whose wallet starts at 1000
 * coins, taps controls by name and advances simulated time, then reads wallet(), the prefs or the
 * analytics log. Videos that are to pay go through watchVideo(); others are closed or made to fail
 * through the shared HouseAds instance. Stored state outlives a restart, so day limits and
 * unclaimed bonuses are checked across one.
 */
#include "app/features/meta_support.hpp"
#include "meta/ads/vx_ad_support_manager.hpp"
#include "platform/system/url_opener.hpp"

using testing::ElementsAre;

namespace {

// Lets the day pass first and launches afterwards, so that the new run starts on the next date.
// The last 2 s let the bonus panel open, and it is left up for the caller to claim or leave.
void comeBackTomorrow(TestGame& game) {
    game.advance(24h);
    game.restart();
    game.awaitMenuScene();
    game.advance(2s);
}

} // namespace

TEST(DailyBonus, IsPaidOncePlainOrDoubled) {
    TestGame game;
    comeBackTomorrow(game);
    // The two texts are joined without a space: "Day 2" and "150".
    EXPECT_EQ(game.text("Day") + game.text("Reward"), "Day 2150");
    // Leaving by Back pays as well: 1000 + 150 = 1150.
    game.back();
    EXPECT_EQ(wallet(), 1150);
    EXPECT_FALSE(game.shows("dailyRewardPanel") || game.shows("Banner"));
    // Opens the panel again on the same day; a claim on it must add nothing.
    EventManage::SharedInstance()->showDailyRewards(true);
    game.tap("btnClaim");
    EXPECT_EQ(wallet(), 1150);

    comeBackTomorrow(game);
    watchVideo(game, "doubleUpButton");
    // The plain bonus of this day is 200. Doubled it is 400, and 1150 + 400 gives the 1550 below.
    EXPECT_EQ(game.text("Reward"), "400");
    EXPECT_FALSE(game.shows("doubleUpButton"));
    game.tap("btnClaim");
    game.advance(2s);
    EXPECT_EQ(game.text("totalcoinTxt"), "1550");
    EXPECT_THAT(logged("earn_virtual_currency", "method"),
                ElementsAre("daily_reward", "daily_reward_double"));
}

TEST(DailyBonus, WaitsForTheMenuAndIsNotLostOnQuitting) {
    TestGame game;
    // The bonus is set by hand and shown once the main menu loads. Restarting with the panel still
    // open pays it: 1000 + 70 = 1070.
    appState().dailyBonus = 70;
    game.world().scenes().load(scene::MainMenu);
    game.advance(1s);
    EXPECT_EQ(game.text("Reward"), "70");
    game.restart();
    EXPECT_EQ(prefs().getInt("TotalCoin"), 1070);
}

TEST(Videos, ThatAreClosedOrFailLeaveTheirOfferAsItWas) {
    TestGame game;
    // Tries one offer twice, first closing the video and then having it fail. The coins are read
    // on entry because earlier steps of the test have already changed the wallet.
    const auto expectNothingFrom = [&](const char* control) {
        const int coins = wallet();
        game.tap(control);
        game.tap("btnCloseAd");
        game.advance(6s);
        HouseAds::instance().failsToPlay = true;
        game.tap(control);
        game.advance(6s);
        // The instance is shared, so a flag left set would also fail the videos of later steps.
        HouseAds::instance().failsToPlay = false;
        EXPECT_TRUE(game.canTap(control)) << control;
        EXPECT_EQ(wallet(), coins) << control;
    };
    comeBackTomorrow(game);
    expectNothingFrom("doubleUpButton");
    game.tap("btnClaim");
    game.tap("btnInventory");
    expectNothingFrom("dice2/AdButton");
    EXPECT_EQ(game.text("dice2/AdButton"), "0/2");
    game.back();
    game.tap("btnSpin");
    game.tap("ButtonSpin");
    game.tapWhenReady("btnCollect");
    game.advance(1s);
    expectNothingFrom("btnwatchVideo");
    game.back();
    beatComputer(game);
    expectNothingFrom("btndoubleup");
}

TEST(FreeCoins, RunOutForTheDayAndAreBackTheNext) {
    TestGame game;
    for (int view = 0; view < 5; ++view) {
        watchVideo(game, "HomeFreeCoinsButton");
        EXPECT_EQ(game.text("txtreward"), "You earned 30 coins!");
        // Even views leave by the claim button and odd ones by Back. Both pay, so five views bring
        // 5 * 30 = 150 coins.
        view % 2 ? game.back() : game.tap("btnClaim");
    }
    EXPECT_EQ(wallet(), 1150);
    EXPECT_FALSE(game.shows("HomeFreeCoinsButton"));
    relaunch(game);
    EXPECT_FALSE(game.shows("HomeFreeCoinsButton"));

    game.tap("btnStore");
    // The store counts its videos apart from the menu's, so this one still pays 30 with the menu's
    // five used up.
    watchVideo(game, "GetFreeCoin");
    game.back();
    EXPECT_FALSE(game.shows("InAppPurchaseScreen"));
    EXPECT_EQ(wallet(), 1180);
    game.tap("btnStore");
    game.back();
    EXPECT_FALSE(game.shows("InAppPurchaseScreen") || game.shows("ExitScreen"));

    comeBackTomorrow(game);
    EXPECT_TRUE(game.shows("HomeFreeCoinsButton"));
    EXPECT_EQ(VXAdSupportManager::state().Free_Coins_Store_cap_value, 5);
}

TEST(Store, EachOtherWayToEarnOpensItsScreenOrIsNoButton) {
    TestGame game;
    game.tap("btnStore");
    EXPECT_FALSE(game.canTap("wayDaily"));
    EXPECT_EQ(game.text("wayDaily"), "A new bonus every day");
    game.tap("wayWheel");
    game.advance(500ms);
    EXPECT_TRUE(game.canTap("ButtonSpin"));
    EXPECT_FALSE(game.shows("InAppPurchaseScreen"));
    game.back();
    game.advance(500ms);

    game.tap("btnStore");
    game.tap("wayWin");
    game.advance(500ms);
    EXPECT_TRUE(game.shows("ComputerScreen"));
    EXPECT_EQ(appState().gameMode, GameMode::ONLINE_MULTIPLAYER);
    game.back();
    game.advance(500ms);

    // With a bonus waiting, the row that was plain text at the start of the test becomes a button.
    appState().dailyBonus = 70;
    game.tap("btnStore");
    game.tap("wayDaily");
    game.advance(500ms);
    EXPECT_EQ(game.text("Reward"), "70");
    game.tap("btnClaim");
    EXPECT_EQ(wallet(), 1070);
}

TEST(FreeCoins, AnAdThatIsClosedFailsOrIsMissingPaysNothingAndLocksNothing) {
    TestGame game;
    game.tap("HomeFreeCoinsButton");
    game.advance(4s);
    game.back();
    // While the video runs, its close button is the one control within reach, and Back does
    // nothing.
    EXPECT_EQ(game.controls().size(), 1);
    EXPECT_FALSE(game.shows("ExitScreen"));
    game.tap("btnCloseAd");
    game.advance(10s);
    EXPECT_EQ(VXAdSupportManager::state().Free_Coins_Home_cap_value, 4);

    // Raises one flag at a time through its address and lowers it again, so the two troubles are
    // tested apart.
    for (bool* trouble : {&HouseAds::instance().failsToPlay, &HouseAds::instance().isSoldOut}) {
        *trouble = true;
        game.tap("HomeFreeCoinsButton");
        game.advance(10s);
        *trouble = false;
        EXPECT_TRUE(game.canTap("btnSpin"));
    }
    EXPECT_EQ(wallet(), 1000);
    watchVideo(game, "HomeFreeCoinsButton");
    EXPECT_EQ(wallet(), 1030);
}

TEST(FreeCoins, AVideoThatOutlastsTheMenuStillCounts) {
    // Each case holds the taps, the coins and the dice views expected. The bonus of 100 is paid
    // doubled, 1000 + 2 * 100 = 1200, while the dice video adds a view and no coins.
    const std::tuple<QStringList, int, int> cases[] = {{{"HomeFreeCoinsButton"}, 1030, 0},
                                                       {{"doubleUpButton"}, 1200, 0},
                                                       {{"btnInventory", "dice4/AdButton"}, 1000, 1}};
    for (const auto& [taps, coins, views] : cases) {
        TestGame game;
        appState().dailyBonus = 100;
        EventManage::SharedInstance()->showDailyRewards(taps.first() == "doubleUpButton");
        for (const QString& control : taps)
            game.tap(control);
        // Replaces the menu while the video is still playing, so the reward has to arrive without
        // the screen that asked for it.
        game.world().scenes().add("Empty", Scenes::sourceOf("Ludo.Ui", "Backdrop"));
        game.world().scenes().load("Empty");
        game.advance(6s);
        EXPECT_EQ(wallet(), coins);
        EXPECT_EQ(prefs().getInt("Dice_Kadet"), views);
    }
}

TEST(LikeReward, NeedsANetworkAndPaysOnlyOnce) {
    TestGame game;
    game.tap("FacebookLikeButton");
    game.back();
    game.tap("FacebookLikeButton");
    game.network().setReachable(false);
    game.tap("btnClaim");
    EXPECT_EQ(wallet(), 1000);
    // Dismisses the message about the missing network, so that the claim can be tapped again.
    MessageScript::SharedInstance()->handleButton();
    game.network().setReachable(true);
    game.tap("btnClaim");
    EXPECT_EQ(wallet(), 1030);
    EXPECT_EQ(urlOpener().opened().size(), 1);

    relaunch(game);
    EXPECT_FALSE(game.shows("FacebookLikeButton"));
    // Brings up the panel although its button is gone; the claim must still refuse a second
    // payment.
    EventManage::SharedInstance()->ShowFBlikeReward(true);
    game.tap("btnClaim");
    EXPECT_EQ(wallet(), 1030);
}

TEST(DoubleUp, PaysAMatchPrizeASecondTimeButNotAThird) {
    TestGame game;
    beatComputer(game);
    const int prize = wallet() - 1000;
    ASSERT_GT(prize, 0);
    watchVideo(game, "btndoubleup");
    EXPECT_EQ(wallet(), 1000 + 2 * prize);
    EXPECT_TRUE(game.text("PrizeCount").contains(QString::number(2 * prize)));
    EXPECT_FALSE(game.shows("btndoubleup"));

    // Asks for the same placement directly, past the hidden button. Neither the wallet nor the log
    // may change.
    VXAdSupportManager::ShowVideoRewardAd("Result_Screen_Reward_Double");
    game.advance(6s);
    EXPECT_EQ(wallet(), 1000 + 2 * prize);
    EXPECT_THAT(logged("rewarded_ad", "placement_name"), ElementsAre("Result_Screen_Reward_Double"));
}
