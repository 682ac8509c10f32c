/*
 * Converts stored preferences to enums and back.
 */
#include "app_state/pref_keys.hpp"

#include "engine/world.hpp"

MatchKind pref::matchKind() {
    // The stored number is the enumerator's position, so reordering `MatchKind` would change what
    // existing files mean.
    return static_cast<MatchKind>(prefs().getInt(ActiveComputer));
}

void pref::setMatchKind(MatchKind kind) {
    prefs().setInt(ActiveComputer, static_cast<int>(kind));
}

std::optional<Colour> pref::colourAt(const char* key) {
    return parseColour(prefs().getString(key).toStdString());
}

Colour pref::boardColour() {
    return colourAt(Board).value_or(Colour::Blue);
}
