#include "server/accounts/held_secrets.hpp"

#include "server/store/secrets.hpp"

#include <stdexcept>

namespace server {

std::string issueSecret(Database& database, Environment& environment, const HeldSecrets& table,
                        Database::Value owner) {
    std::string secret = newSecret(environment);
    const std::string hash = digest(secret);
    const std::optional<Database::Row> inserted = database.run(table.insert, {hash, owner});
    if (!inserted)
        throw std::runtime_error("a new secret was not numbered");
    const std::int64_t serial = inserted->number(0);
    // At the limit itself too, for the secrets of older files, numbered 0.
    if (serial >= table.kept)
        database.run(table.ageOut, {owner, serial - table.kept});
    return secret;
}

} // namespace server
