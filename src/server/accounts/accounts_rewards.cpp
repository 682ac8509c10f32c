/*
 * Grants the daily reward and runs the cool-down of the prize wheel, with both states kept in the
 * `accounts` table. A claim is one guarded UPDATE that either sets the new streak or matches no
 * row. The wheel's answer reads `next_spin`, which `startSpinCoolDown` sets a day ahead.
 */
#include "server/accounts/accounts.hpp"
#include "server/accounts/rest.hpp"
#include "shared/rest_words.hpp"

#include <algorithm>

namespace server {
namespace {

constexpr std::chrono::seconds spinCoolDown = 24h;

std::string clockText(std::chrono::seconds time) {
    // Adding 100 keeps the leading zero once the first digit is cut: 7 gives "107", then "07".
    // Hours are not wrapped, so a full cool-down reads "24:00:00".
    const auto twoDigits = [](long number) { return std::to_string(100 + number).substr(1); };
    return twoDigits(time / 1h) + ':' + twoDigits(time / 1min % 60) + ':' + twoDigits(time / 1s % 60);
}

} // namespace

/// The client adds the coins and reports its new total, so only the claim is recorded here.
Response Accounts::dailyReward(const Request& request) {
    const int account = tokens_.authorise(request, Body(request));
    const std::int64_t today = environment_.date().time_since_epoch() / 24h;
    // A claim on the day after the last one moves the streak on, and a gap restarts it at 1. With
    // seven rewards, a streak of 3 becomes 4 and one of 7 wraps to 1. A second claim on the same
    // day fails `reward_day < ?1`, so no row comes back.
    const auto claim = database_.run("UPDATE accounts SET reward_streak = iif(reward_day = ?1 - 1, "
                                     "reward_streak % ?2 + 1, 1), reward_day = ?1"
                                     " WHERE id = ?3 AND reward_day < ?1 RETURNING reward_streak",
                                     {today, std::ssize(economy_.dailyRewards), account});
    if (!claim)
        throw declined("Already claimed");
    const std::int64_t day = claim->number(0);
    const Json reward{{rest::key::pointsClaimed, economy_.dailyRewards.at(day - 1)}, {rest::key::day, day}};
    return success({{rest::key::reward, reward}});
}

Response Accounts::wheel(const Request& request) const {
    const auto row = database_.run("SELECT next_spin FROM accounts WHERE id = ?",
                                   {Body(request).integer(rest::key::userId)});
    if (!row)
        throw noUserFound();
    // A moment already past gives a negative difference, which becomes zero.
    const auto left = std::clamp(
        std::chrono::seconds(row->number(0)) - environment_.date().time_since_epoch(), 0s, spinCoolDown);
    Json prizes = Json::array();
    for (const int points : economy_.wheelPrizes)
        prizes.push_back({{rest::key::points, points}});
    return success({{rest::key::results, prizes},
                    {rest::key::message, left > 0s ? rest::phrase::spinLater : rest::phrase::spinAvailable},
                    {rest::key::timeRemaining, clockText(left)}});
}

/// A spin that a video bought leaves a running cool-down as it is.
void Accounts::startSpinCoolDown(int account) {
    database_.run("UPDATE accounts SET next_spin = ?1 + ?2 WHERE id = ?3 AND next_spin <= ?1",
                  {environment_.date().time_since_epoch().count(), spinCoolDown.count(), account});
}

} // namespace server
