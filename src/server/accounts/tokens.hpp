#pragma once

#include "server/environment.hpp"
#include "server/http/message.hpp"
#include "server/store/database.hpp"
#include "shared/rest_words.hpp"

namespace server {

/// The bearer tokens that let a client act as an account. Only their digests are kept, and only the newest
/// few of each account. A blocked account's tokens act for nobody.
class Tokens {
public:
    Tokens(Database& database, Environment& environment, int tokensPerAccount)
        : database_(database), environment_(environment), tokensPerAccount_(tokensPerAccount) {}

    /// Ages out the oldest beyond the newest `tokensPerAccount`.
    std::string issue(int account);
    /// Nothing for a token that is unknown, aged out, or an account's that is blocked.
    std::optional<int> accountOf(std::string_view token) const;
    /// The account that the body names as "userId". Refuses a request without that account's token, and
    /// every request of a blocked account.
    int authorise(const Request& request, const Body& body) const;

    bool isBlocked(int account) const;
    /// Changes whenever another program, such as the operator's, has written the database.
    std::int64_t outsideWrites() const;
    std::vector<int> blockedAccounts() const;

private:
    Database& database_;
    Environment& environment_;
    int tokensPerAccount_;
};

/// What a blocked account is told, whatever it asks with its token or its credentials. Clients look for the
/// phrase.
inline Refusal blocked() {
    return {403, rest::phrase::blocked};
}

} // namespace server
