#pragma once

#include "server/accounts/guards.hpp"
#include "server/accounts/identities.hpp"
#include "server/accounts/tokens.hpp"
#include "server/content/economy.hpp"

namespace server {

/// Signing up, logging in, and what an account holds: profile, totals, daily reward and the wheel's
/// cool-down.
class Accounts {
public:
    Accounts(Database& database, Environment& environment, Tokens& tokens, const Identities& identities,
             const Economy& economy, const Limits& limits)
        : database_(database), environment_(environment), tokens_(tokens), identities_(identities),
          economy_(economy),
          newAccounts_({limits.newAccountsPerAddress, limits.newAccountsPer56, limits.newAccountsPer48}) {}

    void addRoutes(Router& router);

private:
    // accounts.cpp
    Response signUp(const Request& request);
    Response logIn(const Request& request);
    Response reset(const Request& request);
    /// Whether the login is a social id. Refuses a request that does not prove it.
    bool checkSocialProof(const Request& request, const Body& body) const;
    int accountOfCredentials(const Request& request, const Body& body) const;
    Response welcome(int account, const Body& body);

    // accounts_profile.cpp
    Json publicProfile(int account) const;
    Response details(const Request& request) const;
    Response updateProfile(const Request& request);
    Response updateTotals(const Request& request);
    Response savePushToken(const Request& request);

    // accounts_rewards.cpp
    Response dailyReward(const Request& request);
    Response wheel(const Request& request) const;
    void startSpinCoolDown(int account);

    Database& database_;
    Environment& environment_;
    Tokens& tokens_;
    const Identities& identities_;
    const Economy& economy_;
    AddressAllowance newAccounts_;
};

} // namespace server
