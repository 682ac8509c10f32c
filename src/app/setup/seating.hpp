#pragma once

#include "engine/localisation.hpp"
#include "match/rules/colour.hpp"

#include <span>

/// The name of each seat in a match against the computer; none for an empty seat. Only two and four can play.
PerColour<std::optional<TextKey>> seatsAgainstComputer(Colour human, int playerCount);

/// The colour that a local match's board is laid out for, and that starts. `players` holds their colours in
/// the order of the set-up screen.
Colour localBoard(std::span<const Colour> players);

/// `player` takes the colour, and whoever held it gets theirs in return.
void takeColour(std::span<Colour> players, std::size_t player, Colour colour);
