#include "engine/scene/items.hpp"
#include "support/fake_match_ports.hpp"
#include "support/test_client.hpp"

// The match alone, with fakes of its ports.

TEST(DoubleUpButton, MayBePressedOnlyWhenItsVideoIsReadyAsItShows) {
    TestClient client{ClientOptions{.launch = &provideFakeMatchPorts}};
    for (const bool isReady : {false, true}) {
        fakeMatchHost().isVideoReady = isReady;
        QQuickItem* root =
            showQml(client, "Button { objectName: 'doubleUp'; active: false; DoubleUpButton {} }",
                    "import Ludo.Match");
        QQuickItem* button = root->findChild<QQuickItem*>("doubleUp");
        setActive(button, true);
        client.advance(50ms);
        EXPECT_EQ(client.canTap("doubleUp"), isReady) << isReady;
    }
}
