/*
 * Turns the server's JSON for a user into typed records, or into none at all if a required member
 * cannot be read, so that no half-filled record gets out. `AccountRecord` first builds a
 * `NewAccount` and then adds its own members.
 */
#include "app/rest/account_record.hpp"

std::optional<NewAccount> NewAccount::from(const Json& user) {
    const auto id = asInt(member(user, "userId"));
    const auto name = asText(member(user, "userName"));
    const auto coins = asInt(member(user, "gamePoints"));
    const auto referral = asInt(member(user, "referalCode"));
    // Ids start at 1, so 0 is refused. Coins and referral code may be 0, since only their presence
    // is tested.
    if (!id || *id < 1 || !name || !coins || !referral)
        return std::nullopt;
    // It is sent as an object and answered as a string.
    const QString skins = asText(member(user, "extra_1")).value_or(QString());
    // The skins are optional: a missing or unparsable text gives a default `Json`, and the account
    // still counts.
    return NewAccount{*id, *name, *coins, *referral, parseJson(skins).value_or(Json())};
}

std::optional<AccountRecord> AccountRecord::from(const Json& user) {
    const auto account = NewAccount::from(user);
    const auto country = asText(member(user, "countryName"));
    const auto phone = asText(member(user, "phoneNumber"));
    const auto wins = asInt(member(user, "win"));
    const auto losses = asInt(member(user, "loss"));
    const auto level = asInt(member(user, "userLevel"));
    if (!account || !country || !phone || !wins || !losses || !level)
        return std::nullopt;
    return AccountRecord{*account, *country, *phone, *wins, *losses, *level};
}
