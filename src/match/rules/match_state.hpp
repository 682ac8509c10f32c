#pragma once

#include "match/rules/board.hpp"

#include <optional>
#include <string>
#include <vector>

namespace rules {

/// Everything that the rules need to know of a match at one moment.
struct MatchState {
    /// Nothing for a seat that is not at the board.
    Positions positions;
    /// Sixes in a row, which outlive a turn: see `afterRoll`.
    PerColour<int> sixesInARow;
    /// Seats that have left before finishing: online, by quitting, losing their lives or their link.
    PerColour<bool> left;
    /// Seats with all four pawns home, in the order in which they finished.
    std::vector<Colour> ranks;
    /// The seat whose turn it is; nothing before the first turn and after the end.
    std::optional<Colour> turn;

    bool isAtBoard(Colour seat) const { return positions[seat].has_value(); }
    bool hasRank(Colour seat) const { return std::ranges::find(ranks, seat) != ranks.end(); }
    /// At the board, neither finished nor gone.
    bool isInPlay(Colour seat) const { return isAtBoard(seat) && !left[seat] && !hasRank(seat); }
    PerColour<bool> inPlay() const;
};

/// The first invariant that `state` breaks, in words, or nothing when it holds them all. These hold whenever
/// no pawn is on its way: after a move has settled, and after a state from the network has been applied.
std::optional<std::string> check(const MatchState& state);

} // namespace rules
