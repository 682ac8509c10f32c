/*
 * Finds a room's players, by map key or by a scan over nicks.
 */
#include "platform/rooms/room_view.hpp"

const RoomPlayer* RoomView::player(int actorNumber) const {
    const auto found = players.find(actorNumber);
    return found == players.end() ? nullptr : &found->second;
}

// If several share a nick, the lowest actor number wins.
const RoomPlayer* RoomView::player(const QString& nick) const {
    for (const auto& [actorNumber, player] : players)
        if (player.nick == nick)
            return &player;
    return nullptr;
}
