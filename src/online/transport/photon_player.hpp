#pragma once

#include "app_state/photon_player_details.hpp"
#include "platform/rooms/room_view.hpp"

/// An entry of the registry of a room's players.
struct PhotonPlayer {
    QString NickName() const { return QString::number(Details.id); }
    int ID() const { return Details.id; }
    int ActorNumber() const { return Details.actorNumber; }
    bool IsBot() const { return Details.isBot; }
    QString UserName() const { return Details.userName; }

    PhotonPlayerDetails Details; ///< Always with a user name.
};

Json toJson(const PhotonPlayerDetails& details);
/// Members that are absent keep their defaults.
PhotonPlayerDetails playerDetailsFromJson(const Json& json);
/// The list inside a "playerDetails" string; empty for anything else.
std::vector<PhotonPlayerDetails> playerDetailsList(const Json& text);

/// The profile that a player has published. Who the player is and whether it is a bot are not its own word.
std::optional<PhotonPlayerDetails> publishedDetails(const RoomPlayer& player);

/// The profile in the form of the game server's "userObject".
Json toUserObject(const PhotonPlayerDetails& details);
PhotonPlayerDetails playerDetailsFromUserObject(const Json& user);

/// The properties by which a room's player publishes this profile.
Json profileProperties(const PhotonPlayerDetails& details);
/// What a look-up answers, whether it found the player or not.
QString userDetailsAnswer(const std::optional<PhotonPlayerDetails>& details);
