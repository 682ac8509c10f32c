/*
 * Keeps the wallet in the preferences, with `TotalCoins` as a copy refreshed on each change. Both
 * ways of changing it go through `addToStoredTotal`, which starts from the stored total and not
 * from the copy. `UpdateCoin` also reloads the match counts, logs to analytics and raises events;
 * `SubtractTotalCoins` does none of that. `UpdateLevel` works from the counts that
 * `UpdateOnlineMatchWinCount` last loaded, so load them first.
 */
#include "app_state/app_events.hpp"
#include "app_state/app_state_host.hpp"
#include "app_state/firebase_analytics_integration.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/pref_keys.hpp"

namespace {

/// Saturates, so that a huge prize cannot wrap the wallet round.
int addToStoredTotal(qint64 change) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and clamped before it is narrowed: 2,147,483,000 plus 1,000 is
    // stored as 2,147,483,647.
    const auto total = static_cast<int>(
        std::clamp<qint64>(prefs().getInt(pref::TotalCoin) + change, Limits::min(), Limits::max()));
    prefs().setInt(pref::TotalCoin, total);
    return total;
}

void logCoinChange(qint64 coin, const QString& source, int balance) {
    using namespace analytics;
    FireBaseAnalyticsIntegration::LogFirebaseEvent(coin > 0 ? Earn_Currency : Spend_Currency,
                                                   {{Currency_Name, Coins},
                                                    {Value, QString::number(std::abs(coin))},
                                                    {coin > 0 ? Method : Item_Name, source},
                                                    {Balance, QString::number(balance)}});
}

} // namespace

void GameControler::UpdateCoin(int coin, const QString& source) {
    LogHandller::printErrorText("updating game points 1");
    TotalCoins = addToStoredTotal(coin);
    UpdateOnlineMatchWinCount();
    LogHandller::printNormalText("Total Coin  " + QString::number(TotalCoins));
    // A change of 0 still refreshes the copy and raises the events below, but leaves no analytics
    // record; neither does a change without a source.
    if (coin != 0 && !source.isEmpty())
        logCoinChange(coin, source, TotalCoins);

    if (AppStateHost::get().isMenuUp()) {
        AppEvents::instance().walletChanged();
        LogHandller::printNormalText("Enetr coin   " + QString::number(TotalCoins));
    }
    AppEvents::instance().pointsChanged(isSpinReward);
    if (!isSpinReward)
        LogHandller::printErrorText("updating game points 2");
}

void GameControler::SubtractTotalCoins(int cost) {
    // Widened before the minus, because the lowest `int` has no positive counterpart.
    TotalCoins = addToStoredTotal(-qint64{cost});
}

int GameControler::GetTotalCoins() const {
    return prefs().getInt(pref::TotalCoin);
}

void GameControler::UpdateOnlineMatchWinCount() {
    winMatchesCount = prefs().getInt(pref::WinMatchCount);
    lossMatchesCount = prefs().getInt(pref::loseMatchCount);
}

void GameControler::UpdateLevel() {
    levels = getLevel(winMatchesCount, lossMatchesCount);
    prefs().setInt(pref::levelcount, levels);
    AppEvents::instance().levelCounted(levels);
    AppEvents::instance().pointsChanged(false);
}
