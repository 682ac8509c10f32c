/*
 * Runs the app state and the message popup inside simulated clients and checks what comes out of
 * them: the socket address, the stored coin total, the label on screen and the game state after
 * OK. The address test needs only a bare client with its ports connected; the others start a whole
 * game and reach the state through appState().
 */
#include "app/ports.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/message_script.hpp"
#include "rest/web_services_constants.hpp"
#include "support/test_game.hpp"

// The app state in the whole game, and the app's side of its port.

TEST(AppStateHost, TheBaseAddressMovesOnlyToASoundOneAndNeverDownFromHttps) {
    TestClient client;
    connectPorts(client.world());
    GameControler& state = *client.world().create<GameControler>();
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

TEST(Wallet, EveryChangeReachesTheStoreAndTheCache) {
    TestGame game;
    const int before = appState().TotalCoins;
    appState().UpdateCoin(250, "free_spin");
    EXPECT_EQ(game.text("totalcoinTxt"), QString::number(before + 250));
    appState().SubtractTotalCoins(100);
    EXPECT_EQ(appState().TotalCoins, before + 150);
    EXPECT_EQ(prefs().getInt("TotalCoin"), before + 150);
    // The total already stands at before + 150, so adding INT_MAX would pass the range of an int.
    // The sum has to stop at the maximum instead of wrapping to a negative balance.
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
        // Set after showMessage, while isIgnoreBackKey is set before it. OK must reset both, so
        // that no message inherits a flag from the one before.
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
