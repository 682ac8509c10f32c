#pragma once

#include "engine/world.hpp"
#include "match/rules/board.hpp"

enum class MatchOutcome { Result, Quit, Disconnected };

/// What a board really did, in play order, for whoever watches a match from outside.
struct MatchEvents {
    static MatchEvents& instance() { return World::current().local<MatchEvents>(); }

    /// Before the first turn, and before an entry fee is taken.
    Event<> started;
    Event<Colour, int /*face*/> rolled;
    Event<rules::PawnId, int /*from*/, int /*to*/> moved;
    Event<rules::PawnId> captured;
    /// Once per board, after any prize is paid. The ranks are those known by then, best first.
    Event<MatchOutcome, const std::vector<Colour>&> ended;
};
