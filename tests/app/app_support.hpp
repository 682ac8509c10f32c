#pragma once

#include "app_state/pref_keys.hpp"
#include "rest/web_services.hpp"
#include "support/test_game.hpp"

/// Records what reaches the server from now on, and answers chosen paths in its place.
class Wire {
public:
    explicit Wire(Client& client) : server_(client.simulation().server()) {
        server_.intercept = [this](const HttpRequest& request) -> std::optional<HttpResponse> {
            requests_.push_back(request);
            for (const auto& [path, response] : answers_)
                if (request.url.endsWith(path))
                    return response;
            return std::nullopt;
        };
    }
    Wire(const Wire&) = delete;
    ~Wire() { server_.intercept = nullptr; }

    void answer(const QString& path, const QByteArray& body, int status = 200) {
        answers_[path] = {.status = status, .body = body};
    }

    std::vector<HttpRequest> sentTo(const QString& path) const {
        std::vector<HttpRequest> sent;
        std::ranges::copy_if(requests_, std::back_inserter(sent),
                             [&](const HttpRequest& request) { return request.url.endsWith(path); });
        return sent;
    }

private:
    SimulatedServer& server_;
    std::vector<HttpRequest> requests_;
    std::map<QString, HttpResponse> answers_;
};

/// What the server holds for this device's guest account.
inline Json guestOnServer(Client& client) {
    const QString& id = client.world().deviceId();
    const HttpRequest login{.method = "POST",
                            .url = "http://" + Simulation::serverHost + "/zuduru/users/loginUser",
                            .headers = {{"Content-Type", "application/json"}},
                            .body = writeJson({{"emailId", id}, {"password", id}, {"version", "0.1.1"}})};
    return ServerAnswer(client.network().sendBlocking(login)).user();
}

inline int coinsOnServer(Client& client) {
    return asInt(member(guestOnServer(client), "gamePoints")).value_or(-1);
}

/// Fills in the sign-in dialog, which must be open.
inline void signIn(Client& client, const QString& name, const QString& passphrase = "open sesame") {
    client.type("signInName", name);
    client.type("signInPassphrase", passphrase);
    client.tap("btnSubmitSignIn");
    client.advance(3s);
}
