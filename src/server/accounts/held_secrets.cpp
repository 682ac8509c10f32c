#include "server/accounts/held_secrets.hpp"

#include "server/store/secrets.hpp"

namespace server {

std::string issueSecret(Database& database, Environment& environment, const HeldSecrets& table,
                        Database::Value owner) {
    std::string secret = newSecret(environment);
    const std::string hash = digest(secret);
    const std::int64_t serial = database.run(table.insert, {hash, owner}).value().number(0);
    // At the limit itself too, for the secrets of older files, numbered 0.
    if (serial >= table.kept)
        database.run(table.ageOut, {owner, serial - table.kept});
    return secret;
}

} // namespace server
