/*
 * Tests that the friends screen shows the host's set-up: taps on a colour, a player count or the
 * back button reach the host, and the checked buttons follow the values the host holds. The fake
 * host records what it is told, and the test also changes its values directly to see the screen
 * follow.
 */
#include "support/fake_online_host.hpp"
#include "support/test_client.hpp"

// The friends screen on the online entry alone, with a fake of the menu that holds the set-up.

namespace {

// The references this test does not use point at one empty Item. The choices and the create form
// are activated on completion, so that their buttons can be tapped.
constexpr auto scene = R"(
    OnlineEntry {
        id: entry

        batingScreen: other
        txtAvailable_Coins: other
        notEnoughCoinPanel: other
        onlinePlayerSearchingScreen: other
        backButtonInSearchingScreen: other
        frdStartBtn: other
        comfirmationScreen: other
        playWithFriendsScreen: friends
        frdCreateRoom: friends.createForm
        frdJoinRoom: friends.joinForm
        frdPlayerSelection: friends.choices
        frdPrivateRoom: friends.privateRoom
        frdRoomMatchDetails: friends.details
        frdAddCoinsBtn: friends.coins
    }

    Item { id: other }

    FriendsScreen {
        id: friends

        entry: entry
        active: true
        Component.onCompleted: {
            friends.choices.active = true;
            friends.createForm.active = true;
        }
    }
)";

} // namespace

TEST(FriendsScreen, ItsChoicesAndWayBackGoToTheHostAndItShowsTheHostsSetUp) {
    TestClient client{ClientOptions{.launch = [](World& world) { FakeOnlineHost::provideTo(world); }}};
    showQml(client, scene, "import Ludo.Online");
    FakeOnlineHost& host = FakeOnlineHost::get();
    const auto isChecked = [&](const char* path) { return client.item(path)->property("checked").toBool(); };
    EXPECT_TRUE(isChecked("btnPlayers4"));
    EXPECT_FALSE(isChecked("PlayWithFriendsScreen/blue"));

    client.tap("PlayWithFriendsScreen/blue");
    client.tap("btnPlayers3");
    EXPECT_EQ(host.colour, Colour::Blue);
    // Holds a single entry: the 4 checked at the start came from no tap, and the colour tap sends
    // no count.
    EXPECT_THAT(host.chosenCounts, testing::ElementsAre(3));
    EXPECT_TRUE(isChecked("PlayWithFriendsScreen/blue") && isChecked("btnPlayers3"));
    // A new choice must also release the one it replaces.
    EXPECT_FALSE(isChecked("PlayWithFriendsScreen/red") || isChecked("btnPlayers4"));

    // What the host changes by itself shows too.
    host.players = 2;
    host.colour.reset();
    // Assigning the fields announces nothing by itself; this call is what tells the screen to read
    // them again.
    host.setUpChanged();
    EXPECT_TRUE(isChecked("btnPlayers2"));
    EXPECT_FALSE(isChecked("PlayWithFriendsScreen/blue"));

    client.tap("PlayWithFriendsScreen/btnBack");
    EXPECT_EQ(host.backs, 1);
}
