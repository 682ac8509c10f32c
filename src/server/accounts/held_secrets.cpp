/*
 * Stores the digest of a new secret under its owner and prunes the oldest ones; the secret itself
 * goes back to the caller and is not written here.
 */
#include "server/accounts/held_secrets.hpp"

#include "server/store/secrets.hpp"

#include <stdexcept>

namespace server {

IssuedSecret issueSecret(Database& database, Environment& environment, const HeldSecrets& table,
                         Database::Value owner) {
    IssuedSecret issued{.secret = newSecret(environment)};
    issued.digest = digest(issued.secret);
    const std::optional<Database::Row> inserted = database.run(table.insert, {issued.digest, owner});
    if (!inserted)
        throw std::runtime_error("a new secret was not numbered");
    // With `kept` at 5, serial 8 deletes up to 3 and leaves 4 to 8.
    const std::int64_t serial = inserted->number(0);
    // At the limit itself too, for the secrets of older files, numbered 0.
    if (serial >= table.kept)
        for (Database::Row& row : database.rows(table.ageOut, {owner, serial - table.kept}))
            issued.agedOut.push_back(std::move(row.front()));
    return issued;
}

} // namespace server
