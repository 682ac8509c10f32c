#pragma once

#include "engine/json.hpp"

#include <map>

struct RoomPlayer {
    int actorNumber = 0;
    QString nick;
    Json properties = Json::object();
    /// Announced as left. The seat stays for the room's player time-to-live.
    bool isInactive = false;
    /// Stored by this client alone, as bots are; the relay knows nothing of it.
    bool isLocalOnly = false;
};

/// A room as one of its members sees it.
struct RoomView {
    int playerCount() const { return static_cast<int>(players.size()); }
    /// Null when there is none.
    const RoomPlayer* player(int actorNumber) const;
    const RoomPlayer* player(const QString& nick) const;

    QString name;
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    Json properties = Json::object();
    int masterActor = 0;
    int localActor = 0;
    /// Rejoined within the grace period: whatever happened meanwhile is told next.
    bool isResumed = false;
    std::map<int, RoomPlayer> players; ///< By actor number, which is the order of joining.
};
