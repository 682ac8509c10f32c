/*
 * Tests that doubling a daily bonus with no bonus card present pays the coins into the saved
 * total, and that a repeated success pays nothing more.
 */
#include "app_state/game_controler.hpp"
#include "meta/bonus/daily_bonus_script.hpp"
#include "support/fake_app_state_host.hpp"
#include "support/fake_meta_host.hpp"
#include "support/test_client.hpp"

// The features alone, with fakes of their ports and of the app state's.

TEST(DailyBonus, ADoubledBonusWhoseCardIsGoneIsPaidAtOnceAndOnce) {
    TestClient client{ClientOptions{.launch = [](World& world) {
        FakeAppStateHost::provideTo(world);
        FakeMetaHost::provideTo(world);
    }}};
    GameControler& state = *client.world().create<GameControler>();
    const int before = state.TotalCoins;
    // Doubled, 100 makes 200: the first call pays it, and the second adds no coins and starts no
    // further count-up.
    state.dailyBonus = 100;
    DailyBonusScript::OnSuccessDoubleUp();
    DailyBonusScript::OnSuccessDoubleUp();
    EXPECT_EQ(prefs().getInt("TotalCoin"), before + 200);
    EXPECT_EQ(prefs().getInt("gettingCoin"), 200);
    EXPECT_EQ(FakeMetaHost::get().countUps, 1);
}
