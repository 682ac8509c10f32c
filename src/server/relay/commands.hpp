#pragma once

#include "server/environment.hpp"
#include "server/json.hpp"

#include <variant>

/// What a client can ask of the relay.
namespace server::command {

struct Hello {
    std::string app;
    std::string version;
    std::string region;
    std::string nick;
    std::string token;
    Json properties;
};

struct Bye {};

struct Ping {
    std::uint64_t seen = 0;
};

struct RoomSettings {
    int maxPlayers = 0;
    bool isVisible = true;
    Uptime playerTtl{};
    Uptime emptyRoomTtl{};
    Json properties;
};

struct Create {
    std::string name; ///< Empty for the relay to choose.
    RoomSettings settings;
    bool mayJoin = false; ///< A room of that name that exists already.
};

struct Join {
    std::string name;
};

struct JoinRandom {
    int gameType = 0;
};

struct Rejoin {
    std::string name;
    std::optional<std::uint64_t> seen;
};

struct Leave {};

struct Raise {
    bool isForMaster = false;
    std::uint64_t seen = 0;
    int code = 0;
    std::string_view payload; ///< Part of the frame.
};

struct SetRoom {
    Json properties;
    std::optional<bool> isOpen;
    std::optional<bool> isVisible;
    std::optional<int> maxPlayers;
};

struct SetPlayer {
    Json properties;
};

struct SetMaster {
    int actor = 0;
};

struct Kick {
    int actor = 0;
};

using Any = std::variant<Hello, Bye, Ping, Create, Join, JoinRandom, Rejoin, Leave, Raise, SetRoom, SetPlayer,
                         SetMaster, Kick>;

/// Nothing for a frame that is malformed or out of bounds.
std::optional<Any> decode(std::string_view frame);

} // namespace server::command
