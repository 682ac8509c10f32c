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
    /// The pawns that may move for each seat's last roll, in pawn order; none once a move has begun or the
    /// seat's turn has ended.
    PerColour<std::vector<int>> movable;
    /// The pawns whose move is under way: from their first step until what the move earned (a capture,
    /// another roll, a finish) is settled, or the move is dropped.
    std::vector<PawnId> moving;

    bool isAtBoard(Colour seat) const { return positions[seat].has_value(); }
    bool hasRank(Colour seat) const { return std::ranges::find(ranks, seat) != ranks.end(); }
    /// At the board, neither finished nor gone.
    bool isInPlay(Colour seat) const { return isAtBoard(seat) && !left[seat] && !hasRank(seat); }
    PerColour<bool> inPlay() const;
    bool isMovable(PawnId pawn) const {
        return std::ranges::find(movable[pawn.seat], pawn.index) != movable[pawn.seat].end();
    }
    bool isMoving(PawnId pawn) const { return std::ranges::find(moving, pawn) != moving.end(); }
};

/// The first invariant that `state` breaks, in words, or nothing when it holds them all. They hold after a
/// move has settled and after a state from the network has been applied; while a move is under way, two
/// colours may share a square and a seat may have all four pawns home before its finish is counted.
std::optional<std::string> check(const MatchState& state);

} // namespace rules
