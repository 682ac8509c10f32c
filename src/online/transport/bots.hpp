#pragma once

#include "app_state/photon_player_details.hpp"

#include <optional>

/// The profile that the bots table holds for a bot's id, without lives or a dice skin. Every client finds the
/// same row from the id alone. Nothing when the table lacks it.
std::optional<PhotonPlayerDetails> botDetails(int id);

/// A random bot for the seat of that actor number.
PhotonPlayerDetails GetBotPlayerDetails(int actorNumber);
