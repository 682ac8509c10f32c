#pragma once

#include "engine/world.hpp"
#include "match/rules/board.hpp"

#include <QString>

struct ChatLine;
struct PlayerDetails;

enum class MatchOutcome { Result, Quit, Disconnected };

/// What a board really did, in play order, for whoever watches a match from outside, and the moments of the
/// match that the features above it act on, each raised where they act. The app's own are `AppEvents`.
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

    // For the chat panel
    Event<const ChatLine&, const PlayerDetails& /*sender*/> chatLineReceived;
    /// A player left an online match or the match ended, so the room's members changed.
    Event<> roomChanged;

    // For the account on the server
    /// The online board woke, its player in a room.
    Event<> onlineBoardWoke;
};
