#pragma once

#include "engine/json.hpp"

/// The tokens that prove the player's accounts, in a file that only the player can read. A token is handed
/// out for the server that issued it and for no other.
class AccountTokens {
public:
    AccountTokens();

    /// The token for a request to `url`; empty when there is none.
    QString find(const QString& url, int accountId) const;
    /// Takes the token from an answer of `url`. One that could not stand in a header is dropped.
    void keep(const QString& url, int accountId, const QString& token);
    void forget(const QString& url, int accountId);
    /// Whether `url` is on the profile's own server, and not on one that it has sent us to.
    bool isHome(const QString& url) const;

private:
    std::string keyOf(const QString& url, int accountId) const;
    void save() const;

    QString path_;
    QString homeServer_;
    Json tokens_;
};
