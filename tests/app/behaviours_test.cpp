/*
 * Checks small view behaviours one at a time, mostly by loading a snippet of QML that holds the
 * behaviour and the items it acts on, then changing an input and looking at what shows. Tests that
 * depend on the app state or the stored preferences start a whole game, the rest only a client.
 */
#include "app/behaviours/destroy_obj.hpp"
#include "app/menu/scroll_position.hpp"
#include "match/view/screens/board_behaviours.hpp"
#include "meta/wheel/wheel_keys.hpp"
#include "support/test_game.hpp"

namespace {

QQuickItem* showWithGame(Client& client, const QByteArray& body) {
    return showQml(client, body, "import Ludo.Game\nimport Ludo.Match");
}

} // namespace

TEST(SmallBehaviours, AHighlightFollowsItsButton) {
    TestClient client;
    showWithGame(client, R"(Button { id: gift; objectName: "gift" }
                            Node { id: glow; objectName: "glow"; active: false }
                            Buttoneffect { selectedButton: glow; btngift: gift })");
    // Pressing comes first because the glow starts inactive: the second pass then proves that
    // releasing the button hides it again.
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
        // With a notch the panel gains 60 on its height of 960; without one it must keep the
        // height it was given.
        EXPECT_EQ(root->childItems().first()->height(), hasNotch ? 1020 : 960);
    }
}

TEST(SmallBehaviours, TheBackgroundAnimationsTakeTurns) {
    TestClient client;
    showWithGame(client, R"(Node { id: a; objectName: "down" } Node { id: b; objectName: "across" }
                            BGAnimationHandller { uptoDown: a; righttoleft: b } DestroyObj {})");
    // The check comes before the switch, so the first pass sees the state at loading. The third
    // shows that a second switch leads back to the first animation.
    for (const bool isDown : {true, false, true}) {
        EXPECT_EQ(client.shows("down"), isDown);
        EXPECT_EQ(client.shows("across"), !isDown);
        client.world().find<DestroyObj>()->disabledUptop();
    }
}

TEST(SmallBehaviours, TheWheelReopensOnlyBeforeTheVideosSpin) {
    TestGame game;
    auto* hook = game.world().create<DestroyObj>();
    // The row that must stay on the menu comes first. After the other row the state would already
    // be WHEEL_SCREEN, and a hook that rightly did nothing would fail the check.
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

TEST(SmallBehaviours, TheBoardIsStretchedOnlyOnTheListedScreenShapes) {
    // The listed shapes must be matched tightly: 1160 x 680 has a ratio of 1.7059 and 1024 x 600
    // one of 1.7067, yet only the first is scaled. A shape that is not listed, such as the upright
    // 540 x 960, gives 1.
    const std::pair<QSizeF, double> cases[]{{{800, 480}, 0.91},   {{1280, 768}, 0.91}, {{854, 480}, 0.85},
                                            {{1160, 680}, 0.88},  {{1280, 800}, 0.95}, {{1024, 768}, 1.13},
                                            {{1920, 1080}, 0.85}, {{1024, 600}, 1},    {{540, 960}, 1}};
    for (const auto& [screen, scale] : cases)
        EXPECT_EQ(ScreenSet::scaleFor(screen), scale) << screen.width() << " x " << screen.height();
}

TEST(SmallBehaviours, TheRulesScrollToTheirTopOnceAtTheirSpeed) {
    for (const int speed : {2, 0}) {
        TestClient client;
        showWithGame(client, R"(ScrollList { id: list; objectName: "list"; width: 100; height: 100
                                    Item { width: 100; height: 1000 } }
                                RulesScreenScript { sc: list; speed: )" +
                                 QByteArray::number(speed) + " }");
        QQuickItem* list = client.item("list");
        setScrollPosition(list, 0.3);
        client.advance(250ms);
        // Partway through the scroll a speed of 2 has moved the list from 0.3 to somewhere between
        // 0.4 and 0.6. The loose tolerance allows for frame timing; the end position, 1, is
        // checked exactly.
        EXPECT_NEAR(scrollPosition(list), speed == 0 ? 0.3 : 0.5, 0.1) << speed;
        client.advance(300ms);
        EXPECT_DOUBLE_EQ(scrollPosition(list), speed == 0 ? 0.3 : 1) << speed;
        // Once at the top, the list is the player's.
        setScrollPosition(list, 0.2);
        // A whole second is longer than the first scroll needed, so a behaviour that still held on
        // to the list would have pulled it away from 0.2.
        client.advance(1s);
        EXPECT_DOUBLE_EQ(scrollPosition(list), 0.2) << speed;
    }
}
