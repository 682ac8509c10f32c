#pragma once

#include "engine/random.hpp"

#include <QString>

#include <array>
#include <optional>

/// The fees that a friends room can have.
inline constexpr std::array friendsFees{100, 200, 500, 1000, 2000, 5000, 10000};

/// A friends room is found by its name alone: region, separator, player count, fee digit and a unique code.
struct NewRoomName {
    QString toText() const;

    int regionIndex = -1;
    QString region; ///< Spelt out when it has no index.
    int players = 0;
    int feeIndex = 0; ///< Into `friendsFees`.
    QString code;
    bool isCodeLocal = false;
};

/// What a typed name tells. A part that breaks the format is left out.
struct RoomNameParts {
    bool operator==(const RoomNameParts&) const = default;

    std::optional<int> regionIndex;
    QString region;
    std::optional<int> players;
    std::optional<int> fee;
};

RoomNameParts readRoomName(const QString& name);

/// A code for when the room-code service gives none: the player's id, which keeps it apart from other
/// players' codes, and six random letters, as secret as the letters of the service's codes.
QString localRoomCode(int playerId, Random& random);
