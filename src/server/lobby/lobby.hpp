#pragma once

#include "server/accounts/tokens.hpp"
#include "server/content/economy.hpp"
#include "server/http/router.hpp"

#include <unordered_map>

namespace server {

/// What a client asks for on its way to a match: tables, prizes, a room code and who else is online.
class Lobby {
public:
    Lobby(Environment& environment, const Tokens& tokens, const Economy& economy);

    void addRoutes(Router& router);

private:
    struct Presence {
        int place;
        Uptime expiry;
    };

    Response constants() const;
    Response roomCode();
    Response reportPresence(const Request& request);
    Response playerCounts();

    Environment& environment_;
    const Tokens& tokens_;
    const Economy& economy_;
    std::unordered_map<int, Presence> presences_;
};

} // namespace server
