#pragma once

#include "engine/world.hpp"
#include "match/rules/board.hpp"

enum class MatchOutcome { Result, Quit, Disconnected };

/// What a board really did, in play order, for whoever watches a match from outside, and the moments of the
/// match and the app state that the features above them act on, each raised where they act.
struct MatchEvents {
    static MatchEvents& instance() { return World::current().local<MatchEvents>(); }

    /// Before the first turn, and before an entry fee is taken.
    Event<> started;
    Event<Colour, int /*face*/> rolled;
    Event<rules::PawnId, int /*from*/, int /*to*/> moved;
    Event<rules::PawnId> captured;
    /// Once per board, after any prize is paid. The ranks are those known by then, best first.
    Event<MatchOutcome, const std::vector<Colour>&> ended;

    // For achievements and best scores
    /// A match against the computer won at `place`, 0 being first. `hasLeftAhead` when the player quit it
    /// while ahead; `bestPrize` is the first place's.
    Event<int /*place*/, bool /*hasLeftAhead*/, int /*bestPrize*/> wonAgainstComputer;
    /// After the counts of a match against the computer are stored, won or lost.
    Event<> computerMatchCounted;
    /// An online match won, after its counts are stored. `bestPrize` is the table's first prize.
    Event<int /*bestPrize*/> wonOnline;

    /// A result is on the screen: the moment to offer a rating.
    Event<> resultShown;
    /// A result is left for the menu while the network is up, and no double-up video played over it.
    Event<> resultLeft;
    /// The stored coins or level changed, to be uploaded. `isSpinReward` when the wheel paid the coins.
    Event<bool /*isSpinReward*/> pointsChanged;

    // The app state's
    /// The plugin framework is up, once per run.
    Event<> servicesStarted;
    Event<bool /*paused*/> paused;
    Event<> quitting;
};
