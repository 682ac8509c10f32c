#pragma once

#include "app_state/dice_type.hpp"
#include "match/rules/colour.hpp"

#include <QStringList>

#include <memory>

constexpr bool isBotId(int id) {
    return id < -50;
}

/// One participant of an online match.
struct PlayerDetails {
    int id = 0;
    QString userName;
    std::optional<Colour> colorName; ///< The seat that the lobby gave.
    QString countryName;
    QString profilePicture;                       ///< A sprite path.
    bool isProfilePictureAvailable = false;       ///< The picture is the player's own, not a built-in icon.
    std::optional<Colour> userChoosenColorString; ///< The colour that the seat's pawns show on this board.
    QString userLevel;
    int indexNumber = 0; ///< Place in the join order, from 0.
    QString userProfileUrl;
    QString winMatches;
    QString loseMatches;
    int life = 0;
    QString emailId; ///< The social-network id.
    eDiceType userDice = eDiceType::DEFAULT;
};

/// The roster, the seats and the winner list all hold the same records.
using PlayerDetailsPtr = std::shared_ptr<PlayerDetails>;

enum class MatchType { Computer, Local, Online_Multiplayer, Play_With_Friends };

/// Summary of the current match, for analytics and rewards.
struct PlayerMatchDetails {
    std::optional<Colour> colorName;
    int numberOfPlayers = 0;
    QStringList playersName;
    MatchType gameType = MatchType::Local;
};

/// One player's pawns in an online message: local positions, 0 (yard) to 57 (home).
struct PlayerRecords {
    int id = 0;
    std::array<int, 4> pawnPositions{};
};

/// One pawn in an online move request, as it goes on the wire.
struct PawnData {
    QString pawnPosition;
    QString pawnId; ///< "1" to "4".
};

/// The dice part of an online move message, as it goes on the wire.
struct DiceData {
    QString dice;
    QString pawnId;
    QString pawnPosition;
    QString from;
    QString matchId;
    QString life;
};
