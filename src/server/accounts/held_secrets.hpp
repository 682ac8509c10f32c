#pragma once

#include "server/environment.hpp"
#include "server/store/database.hpp"

#include <string>
#include <vector>

namespace server {

/// A table of the digests of secrets, each numbered by its owner's `serial`, so that the newest few are kept.
struct HeldSecrets {
    /// With ?1 the digest and ?2 the owner, inserts the row one beyond the owner's newest and returns its
    /// serial.
    Sql insert;
    /// With ?1 the owner and ?2 a serial, deletes the owner's rows up to that one, and may return their
    /// digests.
    Sql ageOut;
    /// How many of an owner's secrets are held at once.
    int kept;
};

struct IssuedSecret {
    std::string secret;
    std::string digest;
    /// What `ageOut` returned of the secrets that went.
    std::vector<std::string> agedOut;
};

/// A new secret of the owner, whose digest is stored; the owner's oldest beyond the newest `kept` go.
IssuedSecret issueSecret(Database& database, Environment& environment, const HeldSecrets& table,
                         Database::Value owner);

} // namespace server
