#pragma once

/// The values of "dice" that are neither a rolled face (0 to 5) nor the distance of a move (1 to 6).
namespace dice_code {
inline constexpr int turnOver = -1;
inline constexpr int turnMissed = -2;
inline constexpr int ready = -10;
inline constexpr int result = -20;
inline constexpr int playerRemoved = -30;
inline constexpr int livesReply = -50;
} // namespace dice_code
