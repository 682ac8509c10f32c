#pragma once

#include "server/accounts/guards.hpp"
#include "server/accounts/portrait.hpp"
#include "server/environment.hpp"
#include "server/http/router.hpp"
#include "server/limits.hpp"
#include "server/store/database.hpp"

#include <cstdint>
#include <mutex>
#include <unordered_set>

namespace server {

/// What the game signs in to in a social network's place: names with passphrases, under "/identity/".
/// An identity's id is public; its proof is the secret.
class Identities {
public:
    /// Keeps the newest `proofsPerIdentity` proofs of each identity.
    Identities(Database& database, Environment& environment, int passphraseCost, const Limits& limits);

    void addRoutes(Router& router);

    bool exists(std::string_view id) const;
    /// The id that the request's "X-Identity-Proof" proves. Refuses a request without a valid one.
    std::string provenId(const Request& request) const;
    /// The refusal of a sign-in that must wait, if it is one. It needs neither the disk nor a hash, and may
    /// be asked on any thread, so that a refused sign-in takes no place among those that wait to be checked.
    /// A sign-in with a proof that the server holds is not answered here: its proof is looked up first. Any
    /// other value of the header counts as no proof.
    std::optional<Response> answerAtOnce(const Request& request) const;

private:
    /// Under which key a sign-in's wrong passphrases count: the name, and the /48 or IPv4 /24 of its address,
    /// or the earlier proof of the identity that it carries.
    struct Attempt {
        std::string name; ///< Lower case: names are the same in any case of their ASCII letters.
        std::string key;
        bool hasProof = false;
    };
    static Attempt attemptOf(const Request& request, std::string_view name, bool hasProof);
    Uptime waitOf(const Attempt& attempt) const;
    /// Whether the text may be a proof that is held: it is not when the first 64 bits of its digest are
    /// those of none.
    bool mayBeHeldProof(std::string_view text) const;

    Response signIn(const Request& request);
    Response profile(const Request& request) const;
    Response picture(const Request& request) const;

    Database& database_;
    Environment& environment_;
    int passphraseCost_;
    int proofsPerIdentity_;
    /// For the two below, which the sockets' thread reads.
    mutable std::mutex wrongPassphrasesMutex_;
    /// By `Attempt::key`, so that failures elsewhere leave the owner be, and the owner's success gives
    /// nobody else fresh tries.
    BackOff wrongByKey_;
    /// By name over all addresses, since guesses come from many. It holds back only the keys that have used
    /// their own free tries, so an owner who has not, typos and all, is never shut out.
    BackOff wrongByName_;
    mutable std::mutex heldProofsMutex_; ///< For the one below, which the sockets' thread reads.
    /// The first 64 bits of the digest of each proof that the table holds, counted, as two may share them.
    /// One that another program deletes stays until the restart, which lets its proof only be looked up.
    std::unordered_multiset<std::uint64_t> heldProofs_;
    /// Only the quick lane's thread draws them.
    mutable Portraits portraits_;
};

} // namespace server
