#pragma once

#include "engine/world.hpp"
#include "match/app_state/pref_keys.hpp"

/// The preference keys of the boards.
namespace pref {

/// The face index of the last roll of any die.
inline constexpr auto dicevalue = "dicevalue";
/// The player count before any removal, which a replay restores.
inline constexpr auto playersNumber = "playersNumber";
/// 1 once the remove-player screen has been opened in this match.
inline constexpr auto Remove = "Remove";
// 1 once the hint has been followed.
inline constexpr auto DiceTuto = "DiceTuto";
inline constexpr auto TokenTuto = "TokenTuto";

inline std::optional<Colour> colourAt(const char* key) {
    return parseColour(prefs().getString(key).toStdString());
}

/// The colour for which the last pass-and-play board was laid out. It moves first in every offline match.
inline Colour boardColour() {
    return colourAt(Board).value_or(Colour::Blue);
}

} // namespace pref
