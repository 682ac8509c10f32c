#pragma once

#include "app_state/match_records.hpp"
#include "app_state/photon_player_details.hpp"

/// The roster's record of a profile that came from outside. Its picture is the player's own or a shipped
/// avatar, never a path of the sender's choosing.
PlayerDetailsPtr rosterEntry(const PhotonPlayerDetails& profile);

/// Whether the player's picture is on the social network and has not been fetched.
bool lacksSocialPicture(const PlayerDetails& player);
void giveDefaultPicture(PlayerDetails& player);
