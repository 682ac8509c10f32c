#pragma once

#include "match/rules/board.hpp"

#include <optional>
#include <vector>

/// How a turn goes, as pure functions of the board: who may move, who rolls again, who plays next.
namespace rules {

inline constexpr int sixesThatForfeit = 3;

/// The pawns of a seat that may move for `face`, in pawn order. Nothing blocks a pawn, but a `held` one moves
/// for no face: it is on its way back to its yard after a capture, or off the board with its player's link.
std::vector<int> movablePawns(const Pawns& pawns, int face, const std::array<bool, pawnsPerSeat>& held = {});

/// A seat's sixes in a row after it rolls `face`. The count outlives the turn: a six that earned the roll
/// again and a six at the start of the seat's next turn count alike, and only another face or the forfeit
/// clears it.
struct SixesAfterRoll {
    int inARow;
    /// The third six in a row: the roll moves nothing and the turn ends.
    bool forfeits;
};
constexpr SixesAfterRoll afterRoll(int sixesInARow, int face) {
    if (face != highestFace)
        return {0, false};
    if (sixesInARow + 1 == sixesThatForfeit)
        return {0, true};
    return {sixesInARow + 1, false};
}

/// A six earns another roll as soon as it is rolled; it counts once the seat has moved a pawn (`playsAgain`).
constexpr bool rollsAgain(int face) {
    return face == highestFace;
}

/// What a settled move did, as far as the turn cares.
struct MoveOutcome {
    bool captured;
    bool reachedHome;
    /// The move brought the seat's fourth pawn home.
    bool finishedSeat;
};

/// A capture or a pawn brought home earns another roll, unless the seat has just finished.
constexpr bool rollsAgain(const MoveOutcome& move) {
    return !move.finishedSeat && (move.captured || move.reachedHome);
}

/// At the end of a move, whether the seat in turn plays again: it has earned it since its turn began (a six,
/// a capture, a pawn home), it has moved a pawn (so a six that moved nothing passes the turn, and so does a
/// forfeit), and it is still in play (neither finished nor gone).
constexpr bool playsAgain(bool hasEarned, bool hasMoved, bool isStillInPlay) {
    return hasEarned && hasMoved && isStillInPlay;
}

/// The seat that plays after `current`, going round in colour order and skipping every seat that is not in
/// play; `current` itself comes last, so a lone seat in play plays again. Nothing when no seat is in play.
/// `current` need not be in play itself: a seat that has just finished or left hands on all the same.
std::optional<Colour> nextSeat(Colour current, const PerColour<bool>& inPlay);

/// Whether a seat has all four pawns home.
constexpr bool hasFinished(const Pawns& pawns) {
    return std::ranges::all_of(pawns, [](int position) { return position == home; });
}

/// A match is over once at most one of its seats is still in play, finished and departed seats alike.
constexpr bool isOver(const PerColour<bool>& inPlay) {
    return std::ranges::count(inPlay, true) <= 1;
}

} // namespace rules
