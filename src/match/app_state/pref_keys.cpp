/*
 * Keeps the match kind in the preferences as its enumerator's integer value.
 */
#include "match/app_state/pref_keys.hpp"

#include "engine/world.hpp"

MatchKind pref::matchKind() {
    return static_cast<MatchKind>(prefs().getInt(ActiveComputer));
}

void pref::setMatchKind(MatchKind kind) {
    prefs().setInt(ActiveComputer, static_cast<int>(kind));
}
