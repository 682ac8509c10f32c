/*
 * Plays through the inventory screen: buying a dice skin with coins, renting one by watching
 * videos, and reading a damaged item list. The tests tap buttons in a simulated game. The first
 * two also move its clock and relaunch it, so a selection has to be stored to pass.
 */
#include "app/app_support.hpp"
#include "app/features/meta_support.hpp"
#include "meta/inventory/inventory_config.hpp"

namespace {

// Searches the item tree depth-first. An item without a source yields an empty string, which
// matches no non-empty prefix. A hidden item ends its branch, since in Qt Quick its children
// cannot be visible either.
bool showsSprite(const QQuickItem* item, const QString& prefix) {
    return item->isVisible() && (item->property("source").toString().startsWith(prefix) ||
                                 std::ranges::any_of(item->childItems(), [&](const QQuickItem* child) {
                                     return showsSprite(child, prefix);
                                 }));
}

} // namespace

TEST(Inventory, ASkinBoughtWithCoinsIsKeptAndShowsOnTheBoard) {
    TestGame game;
    const Wire wire(game);
    game.tap("btnInventory");
    game.tap("dice5/BuyButton");
    EXPECT_EQ(game.text("HeadLine"), "Not enough coins");
    MessageScript::SharedInstance()->handleButton();
    game.tap("dice1/BuyButton");
    game.advance(1s);
    EXPECT_EQ(game.text("wallet"), "250");
    EXPECT_TRUE(game.shows("dice1/DiceSelected") && game.canTap("dice0/SelectButton"));
    EXPECT_THAT(wire.sentTo("updateGamePoints"), testing::IsEmpty());

    relaunch(game);
    game.playComputer();
    game.advance(3s);
    EXPECT_TRUE(showsSprite(game.world().scenes().root(), "Dice/zorvan_1/"));
}

TEST(Inventory, ASkinRentedWithVideosExpiresButStaysSelected) {
    TestGame game;
    game.tap("btnInventory");
    EXPECT_EQ(game.text("dice2/UnlockPeriod"), "For 3 days");
    watchVideo(game, "dice2/AdButton");
    EXPECT_EQ(game.text("dice2/AdButton"), "1/2");
    // One of the two videos fills half the slider.
    EXPECT_EQ(itemProperty(game.item("dice2/AdSlider"), "value").toDouble(), 0.5);
    watchVideo(game, "dice2/AdButton");
    EXPECT_EQ(game.text("dice2/RemTimer"), "3D:0H");
    EXPECT_FALSE(game.shows("dice3"));
    EXPECT_THAT(logged("unlock_content", "duration"), testing::ElementsAre("limited_3day"));

    game.back();
    game.playComputer();
    game.advance(3s);
    EXPECT_TRUE(showsSprite(game.world().scenes().root(), "Dice/lumette_1/"));
    relaunch(game);
    // 73 hours is one more than the three rented days, so the timer is gone, yet the skin is still
    // selected. Once another skin is chosen, it is locked again at 0/2.
    game.advance(73h);
    game.tap("btnInventory");
    EXPECT_TRUE(game.shows("dice2/DiceSelected"));
    EXPECT_FALSE(game.shows("RemTimer"));
    game.tap("dice0/SelectButton");
    EXPECT_EQ(game.text("dice2/AdButton"), "0/2");
    EXPECT_TRUE(game.canTap("dice3/BuyButton"));
}

TEST(Inventory, SkipsBadItemsAndIsEmptyForABadFile) {
    TestGame game;
    // The bare number 7 and other unusable entries must not spoil the whole list: dice0 and dice1
    // still appear, dice2 does not.
    publishFile(game, InventoryConfig::fileName, R"({"InventoryItems": [
        {"DiceType": 5}, {"DiceType": -1}, {"DiceType": 1, "UnlockType": 3, "UnlockCost": -5}, 7,
        {"DiceType": 2, "UnlockType": 2, "UnlockKey": "k"}, {"DiceType": 3, "UnlockType": 1}]})");
    game.tap("btnInventory");
    EXPECT_EQ(itemProperty(game.item("dice0/AdSlider"), "value").toDouble(), 0);
    EXPECT_TRUE(game.canTap("dice1/SelectButton"));
    EXPECT_FALSE(game.shows("dice2"));

    publishFile(game, InventoryConfig::fileName, "{\"InventoryItems\": [");
    game.tap("btnInventory");
    EXPECT_FALSE(game.shows("DiceName"));
    EXPECT_TRUE(appLog().contains("InventoryConfig.txt is missing or malformed"));
}
