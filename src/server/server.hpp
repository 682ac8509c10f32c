#pragma once

#include "server/accounts/accounts.hpp"
#include "server/content/content_folder.hpp"
#include "server/limits.hpp"
#include "server/lobby/lobby.hpp"
#include "server/relay/relay.hpp"

namespace server {

struct ServerOptions {
    std::filesystem::path dataFolder;
    /// Checking a passphrase takes 2^cost kilobytes of memory, and time to match.
    int passphraseCost = 15;
    /// Nothing reads them from the data folder.
    std::optional<Limits> limits;
};

/// All that `ludo-server` does, without a socket or a thread: messages in, messages out.
class Server {
public:
    /// Throws when the data folder cannot be used.
    Server(const ServerOptions& options, Environment& environment);
    Server(const Server&) = delete;

    Lane laneOf(const Request& request) const { return router_.laneOf(request); }
    /// The answer to HEAD carries its body too, for the sake of its length. Throws only for our own failures.
    Response answer(const Request& request) const;

    /// The answer to a request that needs neither the disk nor slow work, where there is one: it may be given
    /// on any thread, before the request waits for its lane.
    std::optional<Response> answerAtOnce(const Request& request) const;

    const Limits& limits() const { return limits_; }
    Relay& relay() { return relay_; }
    Database& database() { return database_; }

private:
    Environment& environment_;
    Limits limits_;
    Database database_;
    ContentFolder content_;
    Economy economy_;
    Tokens tokens_{database_, environment_, limits_.tokensPerAccount};
    Identities identities_;
    Accounts accounts_{database_, environment_, tokens_, identities_, economy_, limits_};
    Lobby lobby_{environment_, tokens_, economy_};
    Relay relay_{environment_, tokens_, limits_, economy_.seatsByGameType()};
    Router router_;
};

} // namespace server
