#include "app/match_ports.hpp"
#include "app/rest/web_services_constants.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/message_script.hpp"
#include "support/test_game.hpp"

#include <QRegularExpression>

namespace {

/// The app state alone, as it is before anything else has run.
struct AppState : testing::Test {
    AppState() { connectPorts(client.world()); }

    GameControler& wake() { return *client.world().create<GameControler>(); }
    static QString log() { return QString::fromUtf8(readFile(LogHandller::filePath()).value()); }

    TestClient client;
};

} // namespace

TEST_F(AppState, OnlyAFirstRunWritesTheDefaults) {
    EXPECT_EQ(wake().TotalCoins, 0);
    for (const auto& [key, value] : {std::pair{"TotalCoin", 0},
                                     {"spin7", 10},
                                     {"multiPlayerThirdWin2", 2500},
                                     {"twoPlayerWinning8", 20000},
                                     {"friendsSecondPlace1", 250},
                                     {"sound", 1}})
        EXPECT_EQ(prefs().getInt(key, -1), value) << key;

    prefs().setInt("spin7", 99);
    prefs().setString("TotalCoin", "many");
    client.restart();
    EXPECT_EQ(wake().TotalCoins, 50);
    EXPECT_EQ(prefs().getInt("spin7"), 99);
}

TEST_F(AppState, TheBaseAddressMovesOnlyToASoundOneAndNeverDownFromHttps) {
    GameControler& state = wake();
    for (const auto& [offered, socketBase] : {std::pair{"http://a/zuduru/", "ws://a/zuduru/"},
                                              {"file:///etc/", "ws://a/zuduru/"},
                                              {"not an address", "ws://a/zuduru/"},
                                              {"https://b/zuduru/", "ws://b/zuduru/"},
                                              {"http://c/zuduru/", "ws://b/zuduru/"}}) {
        state.baseurl = offered;
        state.ChangeBaseUrl();
        EXPECT_EQ(WebServicesConstants::instance().socketBaseUrl, socketBase) << offered;
    }
    EXPECT_EQ(WebServicesConstants::instance().baseURL, "https://b/zuduru/");
}

TEST_F(AppState, SkinsAreOwnedForGoodOrUnlockedForAWhile) {
    GameControler& state = wake();
    state.SetDicePurchased(eDiceType::ZORVAN_1);
    state.SetDicePurchased(eDiceType::KADET_1);
    EXPECT_EQ(state.GetPurchasedDices(), "1,3,");
    state.SetDicePurchased(eDiceType::PELLUM_1);
    EXPECT_EQ(state.GetPurchasedDices(), "1,3,4");

    VirtualClock& clock = client.simulation().clock();
    clock.setLocalTime({QDate(1969, 12, 30), QTime(0, 0), Qt::OffsetFromUTC, 3600});
    state.SetDiceUnlockPeriod(eDiceType::LUMETTE_1, 2);
    EXPECT_EQ(prefs().getString("LUMETTE_1_UnlockPeriod"), "621355968000000000");
    EXPECT_TRUE(state.IsDiceUnlocked(eDiceType::LUMETTE_1));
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
    EXPECT_EQ(log(), "");
    client.advance(1.5s);
    LogHandller::printErrorText("last");
    EXPECT_EQ(log().count("\n  Time = 2025-03-03 10:00:00_plain"), 10);
    EXPECT_TRUE(log().endsWith("10:00:01 Real Time = 1.500 Game Time =    1.500 ___ 0]    ERROR  last"));

    wake();
    client.world().quit();
    EXPECT_FALSE(log().contains("plain"));
    EXPECT_TRUE(log().endsWith("Enter in On application Quit......."));
}

TEST(Wallet, EveryChangeReachesTheStoreAndTheCache) {
    TestGame game;
    const int before = appState().TotalCoins;
    appState().UpdateCoin(250, "free_spin");
    EXPECT_EQ(game.text("totalcoinTxt"), QString::number(before + 250));
    appState().SubtractTotalCoins(100);
    EXPECT_EQ(appState().TotalCoins, before + 150);
    EXPECT_EQ(prefs().getInt("TotalCoin"), before + 150);
    appState().UpdateCoin(INT_MAX);
    EXPECT_EQ(appState().TotalCoins, INT_MAX);
}

TEST(AppStateInTheGame, ASecondSplashKeepsTheFirstInstance) {
    TestGame game;
    const GameControler* first = &appState();
    game.world().scenes().load(scene::Splash);
    game.advance(100ms);
    game.reachMenu();
    EXPECT_EQ(&appState(), first);
}

TEST(Popup, OkLeavesTheSetUpUnlessAPlainCloseWasAskedFor) {
    TestGame game;
    MessageScript& popup = *MessageScript::SharedInstance();
    const auto stateAfterOk = [&](bool ignoreBackKey, bool justClose) {
        appState().gameStates = GameStates::SELECT_COMPUTER_PLAYER;
        popup.isIgnoreBackKey = ignoreBackKey;
        popup.showMessage("text", "heading");
        popup.JustClosePopup = justClose;
        EXPECT_EQ(game.text("MessagePopup/Description"), "text");
        game.tap("MessagePopup/btnOk");
        EXPECT_FALSE(game.shows("MessagePopup") || popup.isIgnoreBackKey || popup.JustClosePopup);
        return appState().gameStates;
    };
    EXPECT_EQ(stateAfterOk(true, false), GameStates::SELECT_COMPUTER_PLAYER);
    EXPECT_EQ(stateAfterOk(false, true), GameStates::SELECT_COMPUTER_PLAYER);
    EXPECT_EQ(stateAfterOk(false, false), GameStates::MAINMENU);
}
