#pragma once

#include "engine/json.hpp"

/// The "userObject" of a registration's answer.
struct NewAccount {
    /// Nothing when a member is missing or malformed.
    static std::optional<NewAccount> from(const Json& user);

    int userId = 0;
    QString userName;
    int gamePoints = 0;
    int referalCode = 0;
    Json extra_1; ///< The dice skins, or null.
};

/// The "userObject" of a login's answer.
struct AccountRecord : NewAccount {
    static std::optional<AccountRecord> from(const Json& user);

    QString countryName;
    QString phoneNumber;
    int win = 0;
    int loss = 0;
    int userLevel = 1;
};
