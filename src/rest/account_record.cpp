/*
 * Turns a server's user object into typed records, all or nothing: one required member that is
 * missing or malformed leaves the result empty. `AccountRecord` builds on `NewAccount`, so a
 * login's object has to pass the checks of both.
 */
#include "rest/account_record.hpp"

#include "shared/rest_words.hpp"

std::optional<NewAccount> NewAccount::from(const Json& user) {
    const auto id = asInt(member(user, rest::key::userId));
    const auto name = asText(member(user, rest::key::userName));
    const auto coins = asInt(member(user, rest::key::coins));
    const auto referral = asInt(member(user, rest::key::referralCode));
    // Only the id has a range; coins and referral code may be 0.
    if (!id || *id < 1 || !name || !coins || !referral)
        return std::nullopt;
    // It is sent as an object and answered as a string.
    const QString skins = asText(member(user, rest::key::skins)).value_or(QString());
    // Missing or unparsable skins are no failure: they become null.
    return NewAccount{*id, *name, *coins, *referral, parseJson(skins).value_or(Json())};
}

std::optional<AccountRecord> AccountRecord::from(const Json& user) {
    const auto account = NewAccount::from(user);
    const auto country = asText(member(user, rest::key::countryName));
    const auto phone = asText(member(user, rest::key::phoneNumber));
    const auto wins = asInt(member(user, rest::key::wins));
    const auto losses = asInt(member(user, rest::key::losses));
    const auto level = asInt(member(user, rest::key::level));
    if (!account || !country || !phone || !wins || !losses || !level)
        return std::nullopt;
    return AccountRecord{*account, *country, *phone, *wins, *losses, *level};
}
