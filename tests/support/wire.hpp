/*
 * Hooks into the simulated server, keeps a copy of each request and looks for a canned response
 * whose path ends the request's URL. Without a match the hook returns no response of its own.
 */
#pragma once

#include "harness/client.hpp"
#include "harness/simulated_server.hpp"

#include <map>

/// Records what reaches the server from now on, and answers chosen paths in its place.
class Wire {
public:
    explicit Wire(Client& client) : server_(client.simulation().server()) {
        server_.intercept = [this](const HttpRequest& request) -> std::optional<HttpResponse> {
            requests_.push_back(request);
            // Paths are tried in sorted order, so of two that fit, "/a/user" wins over "/user".
            for (const auto& [path, response] : answers_)
                if (request.url.endsWith(path))
                    return response;
            return std::nullopt;
        };
    }
    // The hook holds `this`, and a copy's destructor would unhook the original.
    Wire(const Wire&) = delete;
    // Runs while the client must still be alive.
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
