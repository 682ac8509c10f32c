#include "server/accounts/tokens.hpp"

#include "server/store/secrets.hpp"

namespace server {

std::string Tokens::issue(int account) {
    std::string token = newSecret(environment_);
    database_.run("INSERT INTO tokens VALUES (?, ?)", {digest(token), account});
    return token;
}

std::optional<int> Tokens::accountOf(std::string_view token) const {
    const auto row =
        database_.run("SELECT id FROM tokens JOIN accounts ON account = id WHERE hash = ?", {digest(token)});
    return row ? std::optional(static_cast<int>(row->number(0))) : std::nullopt;
}

int Tokens::authorise(const Request& request, const Body& body) const {
    constexpr std::string_view scheme = "Bearer ";
    const int account = body.integer("userId");
    const std::string_view header = request.header("Authorization");
    if (!header.starts_with(scheme) || accountOf(header.substr(scheme.size())) != account)
        throw Refusal(401, "The account's token is needed");
    return account;
}

} // namespace server
