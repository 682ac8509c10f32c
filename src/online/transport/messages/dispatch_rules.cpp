/*
 * Derives from a received message who has left, who has won and which seats are taken. The
 * functions hold no state: the caller owns the lists of winners and leavers, which grow here
 * without duplicates and up to a fixed size.
 */
#include "online/transport/messages/dispatch_rules.hpp"

#include "online/transport/messages/move_request.hpp"
#include "online/transport/messages/wire_words.hpp"

#include <algorithm>

namespace dispatch {

std::optional<int> leaverIn(const msg::Content& content, const QString& text, int ownId) {
    if (const auto* left = std::get_if<msg::OpponentLeft>(&content))
        return left->id;
    if (const auto* move = std::get_if<msg::Move>(&content); move && move->kind == msg::Move::Kind::Removal)
        return move->removedId;
    // The reader reports the probe as `Ignored`, like much else, so only the raw text can tell it
    // apart.
    if (std::holds_alternative<msg::Ignored>(content) && text.contains(wire::areYouConnected))
        return ownId;
    return std::nullopt;
}

std::vector<int> takenPlaces(const msg::SeatIds& places, int seats) {
    std::vector<int> ids;
    for (const auto& id : places) {
        // Places 7, 9, empty, 4 give 7 and 9: an id behind a gap is not taken.
        if (!id || std::ssize(ids) >= seats)
            break;
        ids.push_back(*id);
    }
    return ids;
}

bool noteWinners(std::vector<int>& wonPlayerIds, const std::vector<PlayerRecords>& records) {
    const std::vector<int> winners = msg::winnersOf(records);
    for (const int id : winners)
        if (std::ranges::count(wonPlayerIds, id) == 0 && wonPlayerIds.size() < wire::maxSeats)
            wonPlayerIds.push_back(id);
    // True also when the winners were already listed or the list is full, since it speaks of the
    // records and not of what was added.
    return !winners.empty();
}

bool rememberDepartures(const msg::Content& content, const QString& text, int ownId,
                        std::deque<int>& leftPlayerIds, std::vector<int>& wonPlayerIds) {
    const auto* move = std::get_if<msg::Move>(&content);
    const bool hasWinner = move && noteWinners(wonPlayerIds, move->records);
    const auto id = leaverIn(content, text, ownId);
    // An id already remembered is skipped, and once the list is full later leavers are dropped
    // while the oldest stay.
    if (id && std::ranges::count(leftPlayerIds, *id) == 0 && leftPlayerIds.size() < maxRememberedLeavers)
        leftPlayerIds.push_back(*id);
    return hasWinner;
}

} // namespace dispatch
