#pragma once

#include "app_state/dice_codes.hpp"
#include "app_state/match_records.hpp"
#include "engine/json.hpp"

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
