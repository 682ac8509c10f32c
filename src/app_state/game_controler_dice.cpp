/*
 * Keeps the chosen dice skin, the bought ones, timed unlocks and ad counts in the preferences,
 * with no copy in the object. Purchase and unlock keys are the skin's name plus a suffix, while an
 * ad count's key comes from the caller. An unlock is stored as its end time, which IsDiceUnlocked
 * compares with the local clock and removes once it has passed.
 */
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/parse.hpp"

namespace {

// Stored keys such as "ZORVAN_1_PurchaseState" depend on this spelling; changing it would lose the
// purchases already stored.
constexpr auto DicePurchaseSuffix = "_PurchaseState";
constexpr auto DiceUnlockSuffix = "_UnlockPeriod";

// The end of an unlock is stored as 100-nanosecond ticks since 0001-01-01 00:00 of the local clock.
constexpr qint64 ticksPerMillisecond = 10'000;

// Takes the present UTC offset, so that the distance from here to now is the local clock's
// reading.
QDateTime tickOrigin(const QDateTime& now) {
    return {QDate(1, 1, 1), QTime(0, 0), Qt::OffsetFromUTC, now.offsetFromUtc()};
}

} // namespace

eDiceType GameControler::SelectedDice() const {
    return diceTypeFrom(prefs().getInt(pref::SelectedDice));
}

void GameControler::setSelectedDice(eDiceType type) {
    prefs().setInt(pref::SelectedDice, static_cast<int>(type));
}

bool GameControler::IsDicePurchased(eDiceType type) const {
    return prefs().getInt(nameOf(type) + DicePurchaseSuffix) == 1;
}

void GameControler::SetDicePurchased(eDiceType type) {
    prefs().setInt(nameOf(type) + DicePurchaseSuffix, 1);
}

QString GameControler::GetPurchasedDices() const {
    constexpr int last = static_cast<int>(eDiceType::MAX) - 1;
    QString owned;
    // Only the last skin goes without a comma, so "1,3," is what the server gets and stores.
    for (int number = 1; number <= last; ++number)
        if (IsDicePurchased(diceTypeFrom(number)))
            owned += QString::number(number) + (number < last ? "," : "");
    return owned;
}

void GameControler::SetDiceUnlockPeriod(eDiceType type, int days) {
    constexpr int maxDays = 1'000'000; // Keeps the ticks within 64 bits.
    const QDateTime now = world().localTime();
    // One day adds 86,400,000 ms, or 864,000,000,000 ticks; zero or negative days give an end that
    // has already run out.
    const qint64 milliseconds =
        tickOrigin(now).msecsTo(now) + std::clamp(days, -maxDays, maxDays) * (24h / 1ms);
    prefs().setString(nameOf(type) + DiceUnlockSuffix, QString::number(milliseconds * ticksPerMillisecond));
}

bool GameControler::IsDiceUnlocked(eDiceType type) {
    const QDateTime end = GetDiceUnlockPeriod(type);
    // Without a readable entry the end is the moment of the call, which is not later than now, so
    // the skin counts as locked.
    if (end > world().localTime())
        return true;
    ResetDiceUnlockPeriod(type);
    return false;
}

void GameControler::ResetDiceUnlockPeriod(eDiceType type) {
    prefs().remove(nameOf(type) + DiceUnlockSuffix);
}

QDateTime GameControler::GetDiceUnlockPeriod(eDiceType type) const {
    const QDateTime now = world().localTime();
    const auto ticks = parseInt64(prefs().getString(nameOf(type) + DiceUnlockSuffix));
    return ticks ? tickOrigin(now).addMSecs(*ticks / ticksPerMillisecond) : now;
}

void GameControler::UpdateDiceAdCount(const QString& diceAdKey) {
    prefs().setInt(diceAdKey, GetDiceAdCount(diceAdKey) + 1);
}

int GameControler::GetDiceAdCount(const QString& diceAdKey) const {
    return prefs().getInt(diceAdKey);
}

void GameControler::ResetDiceAdCount(const QString& diceAdKey) {
    prefs().setInt(diceAdKey, 0);
}
