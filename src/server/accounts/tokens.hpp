#pragma once

#include "server/environment.hpp"
#include "server/http/message.hpp"
#include "server/store/database.hpp"

namespace server {

/// The bearer tokens that let a client act as an account. Only their digests are kept.
class Tokens {
public:
    Tokens(Database& database, Environment& environment) : database_(database), environment_(environment) {}

    std::string issue(int account);
    std::optional<int> accountOf(std::string_view token) const;
    /// The account that the body names as "userId". Refuses a request without that account's token.
    int authorise(const Request& request, const Body& body) const;

private:
    Database& database_;
    Environment& environment_;
};

} // namespace server
