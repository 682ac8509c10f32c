#pragma once

#include "server/accounts/guards.hpp"
#include "server/accounts/portrait.hpp"
#include "server/environment.hpp"
#include "server/http/router.hpp"
#include "server/limits.hpp"
#include "server/store/database.hpp"

namespace server {

/// What the game signs in to in a social network's place: names with passphrases, under "/identity/".
/// An identity's id is public; its proof is the secret.
class Identities {
public:
    /// Keeps the newest `proofsPerIdentity` proofs of each identity.
    Identities(Database& database, Environment& environment, int passphraseCost, const Limits& limits)
        : database_(database), environment_(environment), passphraseCost_(passphraseCost),
          proofsPerIdentity_(limits.proofsPerIdentity),
          wrongPassphrases_(limits.passphraseTries, std::chrono::seconds(limits.passphraseWaitSeconds)) {}

    void addRoutes(Router& router);

    bool exists(std::string_view id) const;
    /// The id that the request's "X-Identity-Proof" proves. Refuses a request without a valid one.
    std::string provenId(const Request& request) const;

private:
    Response signIn(const Request& request);
    Response profile(const Request& request) const;
    Response picture(const Request& request) const;

    Database& database_;
    Environment& environment_;
    int passphraseCost_;
    int proofsPerIdentity_;
    /// By name, whatever the address, since guesses come from many. Only the passphrases' thread uses it.
    BackOff wrongPassphrases_;
    /// Only the quick lane's thread draws them.
    mutable Portraits portraits_;
};

} // namespace server
