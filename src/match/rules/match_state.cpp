/*
 * Looks for the first rule that a match state breaks and changes nothing in it. `check` first
 * tests each seat by itself, which also proves the positions to be in range, and only then
 * compares the squares of different seats and looks at the turn. The answer is a sentence that
 * names the seat at fault.
 */
#include "match/rules/match_state.hpp"

#include "match/rules/turn.hpp"

#include <map>

namespace rules {
namespace {

std::string seatText(Colour seat) {
    return std::string(nameOf(seat));
}

std::optional<std::string> checkSeat(const MatchState& state, Colour seat) {
    const std::string name = seatText(seat);
    if (!state.isAtBoard(seat)) {
        if (state.hasRank(seat) || state.left[seat] || state.sixesInARow[seat] != 0)
            return name + " is not at the board, yet has a rank, has left or has rolled";
        // Must return here: the checks below dereference the seat's positions, and there are none.
        return std::nullopt;
    }
    for (const int position : *state.positions[seat])
        if (position < yard || position > home)
            return name + " has a pawn at " + std::to_string(position) + ", outside 0 to 57";
    // Two is the most that a state may hold, since the third six forfeits and puts the count back
    // to 0.
    if (state.sixesInARow[seat] < 0 || state.sixesInARow[seat] >= sixesThatForfeit)
        return name + " counts " + std::to_string(state.sixesInARow[seat]) + " sixes in a row";
    if (state.hasRank(seat) && !hasFinished(*state.positions[seat]))
        return name + " has a rank without all four pawns home";
    if (state.hasRank(seat) && state.left[seat])
        return name + " has both finished and left";
    if (state.moving.empty() && hasFinished(*state.positions[seat]) && !state.hasRank(seat) &&
        !state.left[seat])
        return name + " has all four pawns home, yet neither a rank nor has it left";
    if (std::ranges::count(state.ranks, seat) > 1)
        return name + " is ranked twice";
    return std::nullopt;
}

} // namespace

PerColour<bool> MatchState::inPlay() const {
    PerColour<bool> playing;
    for (const Colour seat : allColours)
        playing[seat] = isInPlay(seat);
    return playing;
}

std::optional<std::string> check(const MatchState& state) {
    for (const Colour seat : allColours)
        if (auto broken = checkSeat(state, seat))
            return broken;

    std::map<int, Colour> holders;
    for (const Colour seat : allColours) {
        if (!state.moving.empty() || !state.isInPlay(seat))
            continue;
        for (const int position : *state.positions[seat]) {
            if (!isCapturable(position))
                continue;
            // `emplace` keeps the first holder of a square, so a second pawn of the same colour
            // finds its own seat there and passes. Positions count from each seat's own start,
            // hence the shared numbering.
            const auto [holder, isNew] = holders.emplace(globalSquare(seat, position), seat);
            if (!isNew && holder->second != seat)
                return seatText(seat) + " and " + seatText(holder->second) + " share square " +
                       std::to_string(holder->first) + ", which is not safe";
        }
    }

    // Once the match is over, the turn may still rest on a seat that has finished or left.
    if (state.turn && !state.isInPlay(*state.turn) && !isOver(state.inPlay()))
        return "the turn is on " + seatText(*state.turn) + ", which is not in play";
    return std::nullopt;
}

} // namespace rules
