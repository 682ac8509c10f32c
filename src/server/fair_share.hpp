#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace server::fairshare {

// The one rule of every resource that clients share (connections, the room table, random seats, the relay's
// unsent bytes, the sign-in lane, a name's back-off): each account and each network has a fair share, and
// when the resource runs short it is taken from whoever holds or raised the most beyond its share, never from
// a client that acts as the game does. docs/server.md gives the numbers.

/// Whether one that holds `held` of a resource may take one more of the `left` that remain: while it holds
/// less than is left. A resource far from spent is everyone's; as it runs short, what is left shrinks for
/// those who hold much and not for those who hold little. N holders that take all they may end with 1/(N+1)
/// of it each, and leave as much for a newcomer, who holds nothing.
constexpr bool mayTake(std::size_t held, std::size_t left) {
    return held < left;
}

/// What each account and each network holds of a list of claims.
struct Totals {
    std::map<int, std::size_t> byAccount;
    std::map<std::string, std::size_t> byNetwork;

    /// A claim without a network, as of this machine's own clients, is its account's alone.
    template <class Claim>
    std::size_t& ofNetwork(const Claim& claim) {
        return claim.network.empty() ? byAccount[claim.account] : byNetwork[claim.network];
    }
};

/// Orders `claims`, each with an `account`, a `network` and its `bytes`, for taking from: first those of the
/// networks that hold more than `networkShare`, the one that holds the most first, then those of the accounts
/// that hold the most, and of each account its largest first. So many small claims of one network go before a
/// neighbour's larger one, and a network of many players who each hold little keeps what it holds.
template <class Claim>
Totals orderForTaking(std::vector<Claim>& claims, std::size_t networkShare) {
    Totals totals;
    for (const Claim& claim : claims) {
        totals.byAccount[claim.account] += claim.bytes;
        if (!claim.network.empty())
            totals.byNetwork[claim.network] += claim.bytes;
    }
    std::ranges::sort(claims, std::greater{}, [&](const Claim& claim) {
        const std::size_t ofNetwork = totals.ofNetwork(claim);
        return std::tuple(ofNetwork > networkShare ? ofNetwork : 0, totals.byAccount.at(claim.account),
                          claim.account, claim.bytes);
    });
    return totals;
}

} // namespace server::fairshare
