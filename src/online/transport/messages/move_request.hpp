#pragma once

#include "engine/json.hpp"
#include "match/app_state/match_records.hpp"

/// The values of "dice" that are neither a rolled face (0 to 5) nor the distance of a move (1 to 6).
namespace dice_code {
inline constexpr int turnOver = -1;
inline constexpr int turnMissed = -2;
inline constexpr int ready = -10;
inline constexpr int result = -20;
inline constexpr int playerRemoved = -30;
inline constexpr int livesReply = -50;
} // namespace dice_code

/// The record of every message that a client sends during a match. It is reused, so a field that a sender
/// leaves alone goes out with its last value, or as null.
struct MoveRequest {
    /// Compact JSON, with each text member null while it has no value.
    QByteArray text() const;

    int seats = 0;
    std::optional<QString> dice;
    std::optional<QString> pawnId;
    std::optional<QString> from;
    std::optional<QString> matchId;
    std::optional<QString> matchplayer;
    std::optional<QString> life;
    std::optional<QString> currentPlayer;
    std::optional<QString> gameStatus;
    /// By the participant's `indexNumber`. Those beyond `seats` are not sent.
    std::array<std::vector<PawnData>, 4> pawnLists;
};
