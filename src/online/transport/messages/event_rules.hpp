#pragma once

#include "online/transport/messages/match_messages.hpp"
#include "platform/rooms/room_client.hpp"

/// Whether the sender may say this. Clients trust each other's dice, but not each other's names: an event
/// must speak for its sender or for a bot, come from the master when it is the master's to send, and hold the
/// kind of message that its code stands for. `payload` is the event's payload as it was parsed.
bool isEntitled(const RoomEvent& event, const msg::Arrival& payload, const RoomView& room, bool isRoomFull);
