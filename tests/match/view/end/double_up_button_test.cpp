#include "engine/scene/items.hpp"
#include "support/fake_match_ports.hpp"
#include "support/test_client.hpp"

// The match alone, with fakes of its ports.

namespace {

/// The button, and a manager that never starts, which hands it the host.
constexpr auto doubleUpScene = R"(
Node {
    active: false
    GameManager {
        id: manager
        board: null; container: null; result: null; diceAudio: null; playerSound: null
        quitScreen: null; loadingScreen: null; stringtoPrint: null
    }
}
Button { objectName: 'doubleUp'; active: false; DoubleUpButton { manager: manager } })";

} // namespace

TEST(DoubleUpButton, MayBePressedOnlyWhenItsVideoIsReadyAsItShows) {
    TestClient client{ClientOptions{.launch = &provideFakeMatchPorts}};
    for (const bool isReady : {false, true}) {
        fakeMatchHost().isVideoReady = isReady;
        QQuickItem* root = showQml(client, doubleUpScene, "import Ludo.Match");
        QQuickItem* button = root->findChild<QQuickItem*>("doubleUp");
        setActive(button, true);
        client.advance(50ms);
        EXPECT_EQ(client.canTap("doubleUp"), isReady) << isReady;
    }
}
