/*
 * Issues the bearer tokens of accounts and checks them, by digest, on later requests. `authorise`
 * and `accountOf` join a token to its account at each call, so a block takes effect at the next
 * check without the token being removed. `outsideWrites` and `blockedAccounts` let a caller notice
 * that another program has written and read the blocked accounts again.
 */
#include "server/accounts/tokens.hpp"

#include "server/accounts/held_secrets.hpp"
#include "server/store/secrets.hpp"
#include "shared/rest_words.hpp"

#include <stdexcept>

namespace server {

std::string Tokens::issue(int account) {
    const HeldSecrets tokens{
        .insert = "INSERT INTO tokens (hash, account, serial) SELECT ?1, ?2, coalesce(max(serial), 0) + 1"
                  " FROM tokens WHERE account = ?2 RETURNING serial",
        .ageOut = "DELETE FROM tokens WHERE account = ? AND serial <= ?",
        .kept = tokensPerAccount_};
    return issueSecret(database_, environment_, tokens, account).secret;
}

// A blocked account's token gives nothing, just as an unknown one does; `authorise` tells the two
// apart.
std::optional<int> Tokens::accountOf(std::string_view token) const {
    const auto row =
        database_.run("SELECT id FROM tokens JOIN accounts ON account = id WHERE hash = ? AND is_blocked = 0",
                      {digest(token)});
    return row ? std::optional(static_cast<int>(row->number(0))) : std::nullopt;
}

int Tokens::authorise(const Request& request, const Body& body) const {
    constexpr std::string_view scheme = rest::header::bearer;
    const int account = body.integer(rest::key::userId);
    const std::string_view header = request.header(rest::header::authorization);
    // The token has to belong to the account that the body names, so a valid token sent with
    // another account's id is refused like a missing one.
    const auto row = header.starts_with(scheme)
                         ? database_.run("SELECT is_blocked FROM tokens JOIN accounts ON account = id"
                                         " WHERE hash = ? AND id = ?",
                                         {digest(header.substr(scheme.size())), account})
                         : std::nullopt;
    if (!row)
        throw Refusal(401, "The account's token is needed");
    if (row->number(0) != 0)
        throw blocked();
    return account;
}

bool Tokens::isBlocked(int account) const {
    const auto row = database_.run("SELECT is_blocked FROM accounts WHERE id = ?", {account});
    return row && row->number(0) != 0;
}

std::int64_t Tokens::outsideWrites() const {
    // SQLite changes this number when another connection commits, not for this connection's own
    // writes, so it means something just in comparison with an earlier value.
    const auto row = database_.run("PRAGMA data_version");
    if (!row)
        throw std::runtime_error("the database gave no data_version");
    return row->number(0);
}

std::vector<int> Tokens::blockedAccounts() const {
    std::vector<int> accounts;
    for (const Database::Row& row : database_.rows("SELECT id FROM accounts WHERE is_blocked = 1"))
        accounts.push_back(static_cast<int>(row.number(0)));
    return accounts;
}

} // namespace server
