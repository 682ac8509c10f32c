#include "app/behaviours/destroy_obj.hpp"
#include "match/view/screens/board_behaviours.hpp"
#include "meta/wheel/wheel_keys.hpp"
#include "support/test_game.hpp"

namespace {

QQuickItem* showWithGame(Client& client, const QByteArray& body) {
    return showQml(client, body, "import Ludo.Game");
}

} // namespace

TEST(SmallBehaviours, AHighlightFollowsItsButton) {
    TestClient client;
    showWithGame(client, R"(Button { id: gift; objectName: "gift" }
                            Node { id: glow; objectName: "glow"; active: false }
                            Buttoneffect { selectedButton: glow; btngift: gift })");
    for (const bool isDown : {true, false}) {
        setItemProperty(client.item("gift"), "down", isDown);
        EXPECT_EQ(client.shows("glow"), isDown);
    }
}

TEST(SmallBehaviours, PanelsGrowOnlyForANotch) {
    TestGame game;
    for (const bool hasNotch : {false, true}) {
        appState().HasNotch = hasNotch;
        const QQuickItem* root = showWithGame(game, R"(Node { id: panel; height: 960 }
                                                       IphoneXBGChanges { rectTransforms: [panel] })");
        EXPECT_EQ(root->childItems().first()->height(), hasNotch ? 1020 : 960);
    }
}

TEST(SmallBehaviours, TheBackgroundAnimationsTakeTurns) {
    TestClient client;
    showWithGame(client, R"(Node { id: a; objectName: "down" } Node { id: b; objectName: "across" }
                            BGAnimationHandller { uptoDown: a; righttoleft: b } DestroyObj {})");
    for (const bool isDown : {true, false, true}) {
        EXPECT_EQ(client.shows("down"), isDown);
        EXPECT_EQ(client.shows("across"), !isDown);
        client.world().find<DestroyObj>()->disabledUptop();
    }
}

TEST(SmallBehaviours, TheWheelReopensOnlyBeforeTheVideosSpin) {
    TestGame game;
    auto* hook = game.world().create<DestroyObj>();
    for (const auto& [hasSpun, state] : {std::pair{1, GameStates::MAINMENU}, {0, GameStates::WHEEL_SCREEN}}) {
        prefs().setInt(pref::CompleteWatchAd, hasSpun);
        hook->AgainShowSpin();
        EXPECT_EQ(appState().gameStates, state);
    }
}

TEST(SmallBehaviours, TheTroubleshootingPanelShowsItsTextUntilItIsClosed) {
    TestClient client;
    auto* script = showWithGame(client, "TroubleShootingPanel {}")->findChild<TroubleShootingScript*>();
    ASSERT_TRUE(script);
    script->showText("Out of step");
    EXPECT_THAT(client.shownTexts(), testing::Contains("Out of step"));
    script->closeThisPanel();
    client.advance(50ms);
    EXPECT_FALSE(client.shows("troubleShootingPanel"));
}
