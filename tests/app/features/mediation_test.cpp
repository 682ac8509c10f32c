/*
 * Checks when ads may be shown, which network serves them and what the player sees. The rule tests
 * replace the configuration with a small JSON text and ask the mediation manager about a
 * placement. Pacing depends on times and counts in the stored preferences, which tests either
 * write directly or build up by relaunching and moving the clock. The interstitial tests leave the
 * game's configuration as it is, and the banner tests call the network classes directly.
 */
#include "app/features/meta_support.hpp"
#include "meta/ads/mediation/ad_mediation_config.hpp"
#include "meta/ads/networks/vx_iron_source_manager.hpp"
#include "meta/ads/vx_ad_mediation_manager.hpp"
#include "meta/ads/vx_ad_support_manager.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "vxplugins/core/storage/vx_player_pref.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"
#include "vxplugins/liveops/variables/variable_overrides.hpp"

using namespace VXPlugins::AdMediation;

namespace {

using Mediation = AdMediationManager;

/// Both networks, with these members on top.
void configureAds(const QString& members) {
    // The members are bare JSON without outer braces. An empty string must add no comma, since a
    // trailing one would break the JSON. ZAPR and zapr name the same network here.
    AdMediationConfig::Initialize(R"({"enabledAdSdk": ["ironsource", "ZAPR"],
        "defaultSdkOrderForVideoRewardAds": ["ironsource", "zapr"],
        "defaultSdkOrderForInterstitialAds": ["zapr", "ironsource"])" +
                                  (members.isEmpty() ? members : ", " + members) + '}');
}

bool showsInterstitial(TestGame& game, const QString& placement) {
    // This is more than a query: a shown ad delays the next one. Visibility is read before the
    // clock moves, and the six seconds pass on a refusal as well, so they count towards later
    // delays.
    VXAdSupportManager::ShowInterstitialAd(placement);
    const bool isShown = game.shows("HouseAd");
    game.advance(6s);
    return isShown;
}

} // namespace

TEST(Mediation, TheRulesDecideWhatIsAvailable) {
    TestGame game([](World& world) { VXPlugins::overrideVariable(world, "VX_AD_COUNTRY_TEMP", "Nepal"); });
    // Of the two spellings only the upper-case one counts, so videos fall in TIER_2. This list
    // covers videos alone; the interstitial limits below are found under OTHERS.
    const auto tiers = [](const QString& rules) {
        return R"("tierWiseAdMonetizationConfig": {"countriesTierForRewardedAds": {"TIER_2": ["NEPAL"], "TIER_1": ["nepal"]},)" +
               rules + '}';
    };
    // The booleans are the expected availability of a video and of an interstitial. Nepal is not
    // in an enabledCountryList of XX, so both are refused, while a disabledCountryList of XX
    // leaves it alone. The children's list matches lower-case names only. SPOT also applies to
    // spot, whose order then holds no enabled network. A spend of 0 lies inside 0 to 9 and costs
    // the interstitial, below 1 to 9 and changes nothing, and above -9 to -1 and costs both. A
    // placements value of the wrong type turns everything off.
    const std::tuple<QString, bool, bool> cases[] = {
        {"", true, true},
        {R"("shouldDisableAdSdksForAllCountries": true)", false, false},
        {R"("enabledCountryList": ["XX"])", false, false},
        {R"("disabledCountryList": ["XX"])", true, true},
        {R"("enableAdSdkForCountry": {"ZAPR": ["XX"], "IRONSOURCE": ["XX"], "NOBODY": []})", false, false},
        {R"("safeAgeForChildren": 31, "sdkNotAllowedForChildrenList": ["zapr", "ironsource"])", false, false},
        {R"("safeAgeForChildren": 31, "sdkNotAllowedForChildrenList": ["ZAPR", "IRONSOURCE"])", true, true},
        {R"("placements": [{"name": "SPOT", "sdkOrder": ["nobody", "POKKT"]}])", false, false},
        {R"("adMonetizationKeys": {"interstitialDelayOnConsecutiveLaunch": 1})", true, false},
        {R"("adMonetizationKeys": {"interstitialDelayAfterLaunchInSec": 60})", true, false},
        {R"("adMonetizationKeys": {"interstitialDelayInSec": 60})", true, true},
        {tiers(R"("minDaysToShowRewardedAds": {"TIER_2": 1})"), false, true},
        {tiers(R"("minDaysToShowRewardedAds": {"TIER_1": 1})"), true, true},
        {tiers(R"("minUserXPToShowInterstitialAds": {"OTHERS": 1})"), true, false},
        {tiers(R"("paidUserRangeToShowAds": {"OTHERS": {"min": 0, "max": 9}})"), true, false},
        {tiers(R"("paidUserRangeToShowAds": {"OTHERS": {"min": 1, "max": 9}})"), true, true},
        {tiers(R"("paidUserRangeToShowAds": {"OTHERS": {"min": -9, "max": -1}})"), false, false},
        {R"("placements": {})", false, false},
    };
    for (const auto& [members, hasVideo, hasInterstitial] : cases) {
        configureAds(members);
        EXPECT_EQ(Mediation::IsVideoAdAvailable("spot"), hasVideo) << members.toStdString();
        EXPECT_EQ(Mediation::IsInterstitialAdAvailable("spot"), hasInterstitial) << members.toStdString();
    }
}

TEST(Mediation, EachPacingAndLimitHoldsAtItsBoundary) {
    using VXPlugins::Utilities::VXPlayerPref;
    TestGame game;
    const auto storeAgo = [](const QString& key, std::chrono::milliseconds age) {
        VXPlayerPref::SetString(key,
                                QString::number(VXPlugins::Utilities::Util::GetMilliSeconds() - age.count()));
    };
    // This helper and the two below return a function instead of writing at once, because the loop
    // first resets the values and then applies the case's change. The age is therefore counted
    // from the moment the case runs.
    const auto sessions = [](int count) {
        return [=] { VXPlayerPref::SetInt("vx_ad_monetization_user_session_count", count); };
    };
    const auto ago = [&](const char* key, std::chrono::milliseconds age) {
        return [=] { storeAgo(key, age); };
    };
    const auto shownToday = [&](int count) {
        return [=] {
            VXPlayerPref::SetInt("VX_AD_FREQUENCY_COUNT_FOR_DAYS_spot", count);
            storeAgo("VX_AD_FREQUENCY_COUNT_DATE_spot", 0ms);
        };
    };
    // These delays must be exceeded, not just reached: two sessions or exactly 60 s still refuse
    // an interstitial, three sessions or 60001 ms allow it. Videos ignore all four.
    const QString pacing = R"("adMonetizationKeys": {"interstitialDelayOnConsecutiveLaunch": 2,
        "interstitialDelayAfterLaunchInSec": 60, "interstitialDelayOnRewardedAdsInSec": 60, "interstitialDelayInSec": 60})";
    // Two days are reached at exactly 48 h, and 5 experience is enough. The spend range includes
    // both ends: 10 and 20 cost the interstitial, 20.5 costs the video too, and 9.5 costs nothing.
    const QString tiers = R"("tierWiseAdMonetizationConfig": {"minDaysToShowRewardedAds": {"OTHERS": 2},
        "minUserXPToShowInterstitialAds": {"OTHERS": 5}, "paidUserRangeToShowAds": {"OTHERS": {"min": 10, "max": 20}}})";
    // One count covers both kinds of ad: after three shows the placement has neither.
    const QString limit = R"("placements": [{"name": "spot", "frequencyPerDay": {"others": 3}}])";
    struct Case {
        const char* what;
        // Refers to one of the texts above, which have to outlive the table.
        const QString& members;
        std::function<void()> prepare;
        // Spend comes first, then experience.
        AdAudience audience;
        bool hasVideo, hasInterstitial;
    };
    const Case cases[] = {
        {"sessions equal the delay", pacing, sessions(2), {}, true, false},
        {"sessions exceed the delay", pacing, sessions(3), {}, true, true},
        {"launch delay reached", pacing, ago("vx_ad_monetization_session_start_time", 60s), {}, true, false},
        {"launch delay passed",
         pacing,
         ago("vx_ad_monetization_session_start_time", 60001ms),
         {},
         true,
         true},
        {"video delay reached",
         pacing,
         ago("vx_ad_monetization_last_rewarded_shown_time", 60s),
         {},
         true,
         false},
        {"video delay passed",
         pacing,
         ago("vx_ad_monetization_last_rewarded_shown_time", 60001ms),
         {},
         true,
         true},
        {"delay reached",
         pacing,
         ago("vx_ad_monetization_last_interstitial_shown_time", 60s),
         {},
         true,
         false},
        {"delay passed",
         pacing,
         ago("vx_ad_monetization_last_interstitial_shown_time", 60001ms),
         {},
         true,
         true},
        {"days almost reached", tiers, ago("VX_Ad_First_Launch_Date", 48h - 1ms), {9.5, 5}, false, true},
        {"days reached", tiers, ago("VX_Ad_First_Launch_Date", 48h), {9.5, 5}, true, true},
        {"experience short", tiers, {}, {9.5, 4}, true, false},
        {"experience reached", tiers, {}, {9.5, 5}, true, true},
        {"spend at the range's start", tiers, {}, {10, 5}, true, false},
        {"spend at the range's end", tiers, {}, {20, 5}, true, false},
        {"spend beyond the range", tiers, {}, {20.5, 5}, false, false},
        {"one show short of the limit", limit, shownToday(2), {}, true, true},
        {"at the limit", limit, shownToday(3), {}, false, false},
    };
    for (const Case& test : cases) {
        // Everything far in the past, the sessions many, and nothing shown today.
        for (const char* key :
             {"vx_ad_monetization_session_start_time", "vx_ad_monetization_last_rewarded_shown_time",
              "vx_ad_monetization_last_interstitial_shown_time", "VX_Ad_First_Launch_Date"})
            VXPlayerPref::SetString(key, "0");
        sessions(9)();
        shownToday(0)();
        configureAds(test.members);
        // Runs after the reset, so that the one value it changes decides the case. Calling an
        // empty function would throw.
        if (test.prepare)
            test.prepare();
        // Some cases differ by 1 ms, so the clock must not move between the preparation and these
        // checks.
        EXPECT_EQ(Mediation::IsVideoAdAvailable("spot", test.audience), test.hasVideo) << test.what;
        EXPECT_EQ(Mediation::IsInterstitialAdAvailable("spot", test.audience), test.hasInterstitial)
            << test.what;
    }
}

TEST(Mediation, ADailyLimitCountsServedAdsByCountry) {
    TestGame game([](World& world) { VXPlugins::overrideVariable(world, "VX_AD_COUNTRY_TEMP", "Nepal"); });
    // For Nepal the key NEPAL wins over nepal and others, and its 0 means no limit, so free is
    // still available after one show. The placement once falls back to others and is used up until
    // a day has passed.
    configureAds(R"("placements": [{"name": "once", "frequencyPerDay": {"others": 1}},
                                   {"name": "free", "frequencyPerDay": {"nepal": 1, "NEPAL": 0, "others": 1}}])");
    for (const char* placement : {"once", "free"}) {
        VXAdSupportManager::ShowVideoRewardAd(placement);
        game.advance(6s);
    }
    EXPECT_FALSE(Mediation::IsVideoAdAvailable("once"));
    EXPECT_TRUE(Mediation::IsVideoAdAvailable("free"));
    game.advance(24h);
    EXPECT_TRUE(Mediation::IsVideoAdAvailable("once"));
}

TEST(Mediation, TheWaterfallSkipsWhatCannotServeAndOtherRequestsLeaveItAlone) {
    TestGame game;
    // FYBER is not among the enabled networks and neither is nobody, so zapr serves spot. Nine
    // launches have not been exceeded, which refuses the interstitial, and dry has no enabled
    // network in its order.
    configureAds(R"("adMonetizationKeys": {"interstitialDelayOnConsecutiveLaunch": 9},
        "placements": [{"name": "spot", "sdkOrder": ["nobody", "FYBER", "zapr"]}, {"name": "dry", "sdkOrder": ["POKKT"]}])");
    std::vector<AdRequestInfo> results;
    const auto record = [&](const AdRequestInfo& info) { results.push_back(info); };
    Mediation::ShowVideoAd("spot", record);
    Mediation::ShowInterstitialAd("refused", record);
    Mediation::PreloadVideoAd("dry", record);
    game.advance(6s);

    // Both refusals arrive first although spot was requested before them, because its result waits
    // for the video. That result must still carry the data of spot, not of the later requests. A
    // wrong count stops the test before the indexing.
    ASSERT_EQ(results.size(), 3U);
    EXPECT_TRUE(results[0].IsRequestFailed && results[1].IsRequestFailed);
    EXPECT_EQ(results[2].PlacementKey, "spot");
    EXPECT_EQ(results[2].RequestedSDK, AdSdk::ZAPR);
    EXPECT_TRUE(results[2].earnsReward());
}

TEST(Interstitials, OneFollowsAResultLeftForTheMenu) {
    TestGame game;
    relaunch(game);
    relaunch(game);
    game.advance(3min);
    beatComputer(game);
    // Three launches have also made a rating due.
    game.tap("btnNotNow");
    game.tap("btnMenu");
    EXPECT_TRUE(game.shows("HouseAd"));
}

TEST(Interstitials, SpareNewPlayersAndKeepTheirDistance) {
    TestGame game;
    game.advance(1h);
    // An hour is far more than the wait after a launch, so it is the launch count that refuses
    // here and after the first relaunch.
    EXPECT_FALSE(showsInterstitial(game, "Result_Screen"));
    relaunch(game);
    game.advance(1h);
    EXPECT_FALSE(showsInterstitial(game, "Result_Screen"));
    relaunch(game);
    // The third launch satisfies the count but has only just begun; three minutes later the same
    // call succeeds.
    EXPECT_FALSE(showsInterstitial(game, "Result_Screen"));
    game.advance(3min);
    EXPECT_TRUE(showsInterstitial(game, "Result_Screen"));
    game.advance(4min);
    EXPECT_FALSE(showsInterstitial(game, "Result_Screen"));
    game.advance(1min);
    // More than five minutes have passed since the last interstitial, but a watched video starts a
    // wait of its own.
    watchVideo(game, "HomeFreeCoinsButton");
    game.tap("btnClaim");
    EXPECT_FALSE(showsInterstitial(game, "Result_Screen"));

    game.advance(3min);
    game.tap("btnSpin");
    // Going back brings up the ad, which has to be closed before btnSpin can be tapped again.
    game.back();
    game.tap("btnCloseAd");
    game.advance(100ms);
    EXPECT_TRUE(game.canTap("btnSpin"));
    EXPECT_EQ(wallet(), 1030);
}

TEST(Mediation, AMalformedFileTurnsAdsOff) {
    TestGame game;
    publishFile(game, AdMediationConfig::fileName, "enabledAdSdk = yes");
    // Without a readable configuration no video is available, so the button that offers one is
    // hidden.
    EXPECT_FALSE(game.shows("HomeFreeCoinsButton"));
    EXPECT_TRUE(appLog().contains("vx_ad_mediation_config.txt is missing or malformed"));
}

TEST(Mediation, KeysStayOutOfTheLog) {
    TestGame game;
    VXPlugins::VXPluginsLogs::setDebugLogEnabled(true);
    // The caller gets the key itself, while the log line shows only asterisks in its place.
    EXPECT_EQ(Mediation::GetSDKKey("ironsourceAndroidKey"), "house-application");
    VXPlugins::VXPluginsLogs::setDebugLogEnabled(false);
    EXPECT_THAT(VXPlugins::VXPluginsLogs::Log({}).toStdString(),
                testing::HasSubstr("ironsourceAndroidKey, Value: ****"));
}

TEST(Banner, OfTheVideoNetworkComesBackAfterHidingButNotAfterDestroying) {
    TestGame game;
    auto* network = game.world().find<VXPlugins::AdMediation::VXIronSourceManager>();
    ASSERT_TRUE(network);
    network->LoadBannerAd("unit-7", AdPosition::Top);
    network->HideBannerAd();
    EXPECT_FALSE(game.shows("Banner"));
    // Hiding keeps the loaded banner, so displaying is enough to bring it back. After destroying,
    // displaying shows nothing.
    network->DisplayBannerAd();
    EXPECT_TRUE(game.shows("Banner"));
    network->DestroyBannerAd();
    network->DisplayBannerAd();
    EXPECT_FALSE(game.shows("Banner"));
}

TEST(Banner, ReplacesTheOneBefore) {
    TestGame game;
    VXAdmobManager::Instance().ShowAdMobBanner("InGame_OnlineMode", AdPosition::Top);
    // InGame_OnlineMode is turned into the unit house/03, while unit-7 passes through unchanged.
    EXPECT_EQ(game.item("Banner")->property("adUnit").toString(), "house/03");
    VXAdmobManager::Instance().ShowAdMobBanner("unit-7", AdPosition::Bottom);
    EXPECT_EQ(game.item("Banner")->property("adUnit").toString(), "unit-7");
    // One call must leave no banner at all, which shows that the first did not stay behind the
    // second.
    VXAdmobManager::Instance().DestroyBannerAd();
    EXPECT_FALSE(game.shows("Banner"));
}
