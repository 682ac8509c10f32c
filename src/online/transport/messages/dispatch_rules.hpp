#pragma once

#include "online/transport/messages/match_messages.hpp"

#include <deque>

/// What the dispatcher decides about a received text before it touches the lobby or the board.
namespace dispatch {

/// Beyond this, the link is taken for lost.
inline constexpr std::size_t maxWaitingTexts = 4096;
inline constexpr std::size_t maxRememberedLeavers = 16;

/// The player that a text names as gone, from what was read in it. The match server takes a client that
/// misses its probe for gone: that is `ownId`.
std::optional<int> leaverIn(const msg::Content& content, const QString& text, int ownId);

/// The ids of the first `seats` places, up to the first empty one.
std::vector<int> takenPlaces(const msg::SeatIds& places, int seats);

/// Adds each player whose four pawns are home, once, and a full room at most. Whether there was one.
bool noteWinners(std::vector<int>& wonPlayerIds, const std::vector<PlayerRecords>& records);

/// Who has finished and who has left, as a text says; `content` is what was read in it. A winner leaves
/// too, and must not be taken for having given up. Whether the text names a winner.
bool rememberDepartures(const msg::Content& content, const QString& text, int ownId,
                        std::deque<int>& leftPlayerIds, std::vector<int>& wonPlayerIds);

} // namespace dispatch
