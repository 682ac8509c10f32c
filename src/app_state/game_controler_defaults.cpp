/*
 * Writes the first-run coins, wheel values and price tables to the preferences. loadStoredState
 * calls it when no coin balance is stored, so an existing wallet is not reset.
 */
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/pref_keys.hpp"

namespace {

/// Stores `count` numbered values; the last one given repeats.
void storeColumn(const char* prefix, int count, const std::vector<int>& values) {
    // With a count of 9 and four values, numbers 0 to 3 take their own and 4 to 8 repeat the
    // fourth. The values must not be empty, as size() - 1 would wrap around.
    for (int number = 0; number < count; ++number)
        prefs().setInt(pref::numbered(prefix, number),
                       values[std::min<std::size_t>(number, values.size() - 1)]);
}

} // namespace

void GameControler::setKeys() {
    constexpr int wheelSectors = 8;
    constexpr int tableTiers = 9;
    constexpr int friendsTiers = 3;

    // The member is set along with the preference, since loadStoredState does not read the balance
    // again after this call.
    TotalCoins = 0;
    prefs().setInt(pref::TotalCoin, TotalCoins);
    LogHandller::printNormalText("Set Key   " + QString::number(TotalCoins));

    storeColumn(pref::spin, wheelSectors, {80, 70, 60, 50, 40, 30, 20, 10});

    storeColumn(pref::multiplayerBatingPrice, tableTiers, {100, 500, 5000, 10000});
    storeColumn(pref::multiplayerWinningPrice, tableTiers, {200, 1000, 10000, 20000});
    storeColumn(pref::multiPlayerSecondWin, tableTiers, {100, 500, 5000, 10000});
    storeColumn(pref::multiPlayerThirdWin, tableTiers, {50, 250, 2500, 5000});
    storeColumn(pref::twoPlayerBating, tableTiers, {100, 500, 5000, 10000});
    storeColumn(pref::twoPlayerWinning, tableTiers, {200, 1000, 10000, 20000});

    storeColumn(pref::friendsBatingPrice, friendsTiers, {100, 500, 1000});
    storeColumn(pref::friendsWinningPrice, friendsTiers, {200, 1000, 2000});
    storeColumn(pref::friendsSecondPlace, friendsTiers, {0, 250, 1000});
    storeColumn(pref::friendsThirdPlace, friendsTiers, {0, 0, 500});
}
