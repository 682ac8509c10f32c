#include "server/accounts/tokens.hpp"

#include "server/store/secrets.hpp"

namespace server {

std::string Tokens::issue(int account) {
    std::string token = newSecret(environment_);
    const std::int64_t serial =
        database_
            .run("INSERT INTO tokens (hash, account, serial) SELECT ?1, ?2, coalesce(max(serial), 0) + 1"
                 " FROM tokens WHERE account = ?2 RETURNING serial",
                 {digest(token), account})
            .value()
            .number(0);
    // At the limit itself too, for the secrets of older files, numbered 0.
    if (serial >= tokensPerAccount_)
        database_.run("DELETE FROM tokens WHERE account = ? AND serial <= ?",
                      {account, serial - tokensPerAccount_});
    return token;
}

std::optional<int> Tokens::accountOf(std::string_view token) const {
    const auto row =
        database_.run("SELECT id FROM tokens JOIN accounts ON account = id WHERE hash = ? AND is_blocked = 0",
                      {digest(token)});
    return row ? std::optional(static_cast<int>(row->number(0))) : std::nullopt;
}

int Tokens::authorise(const Request& request, const Body& body) const {
    constexpr std::string_view scheme = "Bearer ";
    const int account = body.integer("userId");
    const std::string_view header = request.header("Authorization");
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

} // namespace server
