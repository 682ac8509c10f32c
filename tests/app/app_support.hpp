/*
 * Helpers that compare the simulated server's view with the client's: one logs the guest in over
 * the client's own network and reads the account in the answer, the other drives the sign-in
 * dialog.
 */
#pragma once

#include "app_state/pref_keys.hpp"
#include "rest/web_services.hpp"
#include "support/test_game.hpp"
#include "support/wire.hpp"

/// What the server holds for this device's guest account.
inline Json guestOnServer(Client& client) {
    // The device id serves as both the e-mail and the password of the guest.
    const QString& id = client.world().deviceId();
    const HttpRequest login{.method = "POST",
                            .url = "http://" + Simulation::serverHost + "/zuduru/users/loginUser",
                            .headers = {{"Content-Type", "application/json"}},
                            .body = writeJson({{"emailId", id}, {"password", id}, {"version", "0.1.1"}})};
    return ServerAnswer(client.network().sendBlocking(login)).user();
}

inline int coinsOnServer(Client& client) {
    // Without a usable gamePoints the result is -1, which cannot be mistaken for an empty purse of
    // 0.
    return asInt(member(guestOnServer(client), "gamePoints")).value_or(-1);
}

/// Fills in the sign-in dialog, which must be open.
inline void signIn(Client& client, const QString& name, const QString& passphrase = "open sesame") {
    client.type("signInName", name);
    client.type("signInPassphrase", passphrase);
    client.tap("btnSubmitSignIn");
    client.advance(3s);
}
