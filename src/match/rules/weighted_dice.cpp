/*
 * Rolls a die that leans towards the faces that help a seat at once. `roll` gets those faces from
 * `getWowNumbers`; with none it draws a plain face, otherwise it draws a slot of the queue that
 * `fillValues` builds. The streak rules may then replace the face, and the streaks count the final
 * one. `report` builds the queue again from what the last roll kept, so it fits that roll only
 * while `rules` stays the same.
 */
#include "match/rules/weighted_dice.hpp"

#include <cmath>
#include <cstdint>

namespace rules {

namespace {

constexpr int queueLength = std::tuple_size_v<DiceQueue>;

/// A six is never a wow distance.
constexpr bool isWowDistance(int distance) {
    return distance >= 1 && distance < highestFace;
}

std::int64_t wowShare(int percent) {
    constexpr int bonus = 4;
    // Adds 4 up to 96, so 50 becomes 54 and 96 becomes 100; from 97 on the percentage stands as it
    // is, as the bonus would carry it past the queue's length.
    return percent <= queueLength - bonus ? percent + bonus : percent;
}

} // namespace

std::optional<std::string> DiceRules::read(const std::function<std::optional<int>(const char*)>& valueOf) {
    const std::pair<const char*, int*> variables[]{
        {"Rule1_CutOtherCoin", &Rule1_CutOtherCoin},
        {"Rule2_FinishCoinInCenter", &Rule2_FinishCoinInCenter},
        {"Rule3_ReachSafeSquare", &Rule3_ReachSafeSquare},
        {"Rule4_FinishLastCoinOfFour", &Rule4_FinishLastCoinOfFour},
        {"Rule5_Repeated6", &Rule5_Repeated6},
        {"Rule6_Repeated1", &Rule6_Repeated1},
        {"Rule7_RepeatedCut", &Rule7_RepeatedCut},
        {"Rule8_TitForTatCut", &Rule8_TitForTatCut},
        {"Rule9_Chasing", &Rule9_Chasing},
        {"Rule10_WastingTurns", &Rule10_WastingTurns},
        {"Rule11_LaunchACoin", &Rule11_LaunchACoin},
        {"WoW_Factor", &WoW_Factor}};
    // Fields are written as they are read: when a name has no value, those before it have already
    // changed and the rest keep their old values.
    for (const auto& [name, field] : variables) {
        const auto value = valueOf(name);
        if (!value)
            return name;
        *field = *value;
    }
    return std::nullopt;
}

std::vector<int> getWowNumbers(const DiceRules& rules, const Positions& positions, Colour seat) {
    std::vector<int> faces;
    // Keeps each face once, so one that helps two pawns gets no larger share than the others.
    const auto add = [&](int face) {
        if (std::ranges::find(faces, face) == faces.end())
            faces.push_back(face);
    };
    const auto addDistance = [&](int distance) {
        if (isWowDistance(distance))
            add(distance);
    };
    // Squares are compared without wrapping past the end of the loop.
    const auto addCaptures = [&](int position) {
        for (const Colour other : allColours)
            if (other != seat && positions[other])
                for (const int target : *positions[other])
                    if (isCapturable(target))
                        addDistance(globalSquare(other, target) - globalSquare(seat, position));
    };

    // The seat must be at the board, as `value` throws when it has no positions.
    for (const int position : positions[seat].value()) {
        if (position == yard) {
            if (rules.Rule11_LaunchACoin == 1)
                for (int face = 1; face <= highestFace; ++face)
                    if (leavesYard(face))
                        add(face);
        } else if (position > lastOnLoop && rules.Rule2_FinishCoinInCenter == 1) {
            // A pawn three squares short of home adds a 3; one six short adds nothing.
            addDistance(home - position);
        } else if (position != home) {
            if (rules.Rule3_ReachSafeSquare == 1)
                for (const int safe : safeSquares)
                    addDistance(safe - position);
            if (rules.Rule1_CutOtherCoin == 1)
                addCaptures(position);
        }
    }
    return faces;
}

DiceQueue fillValues(const std::vector<int>& wowFaces, int percent) {
    // Whatever the shares leave over stays a six; what they take too much pushes out the ones first.
    DiceQueue queue;
    queue.fill(highestFace);
    // Drops `count` values from the front and writes `face` into the room left at the end. For the
    // full length `shift_left` returns the start, so the whole queue is overwritten; the clamp
    // keeps out negative counts, which `shift_left` does not accept.
    const auto push = [&](int face, std::int64_t count) {
        std::fill(
            std::shift_left(queue.begin(), queue.end(), std::clamp<std::int64_t>(count, 0, queueLength)),
            queue.end(), face);
    };

    // At 50 percent with wow faces 3 and 5, the share is 54 and each plain face gets 46 / 6,
    // rounded to 8. The wow faces then add 27 each, which makes 102, so two ones fall out: 6 ones,
    // 35 threes, 35 fives and 8 of each other face.
    const std::int64_t share = wowShare(percent);
    const auto plainShare = std::llrint(static_cast<float>(queueLength - share) / highestFace);
    for (int face = 1; face <= highestFace; ++face)
        push(face, plainShare);
    for (const int face : wowFaces)
        push(face, share / std::ssize(wowFaces));
    return queue;
}

int WeightedDice::roll(const Positions& positions, Colour seat, const Draw& draw) {
    wownumber = getWowNumbers(rules, positions, seat);
    int face = 0;
    if (wownumber.empty()) {
        face = 1 + draw(0, highestFace);
    } else {
        // Every slot is equally likely, so the number of slots that a face fills is its chance in
        // percent.
        drawnSlot_ = draw(0, queueLength);
        face = fillValues(wownumber, rules.WoW_Factor).at(drawnSlot_);
    }
    // Replaces whatever was drawn by a face from 1 to 5, as `draw` leaves out its upper end. Only
    // a streak of exactly 2 triggers it.
    if (rules.Rule5_Repeated6 == 1 && repeatSixCount == 2)
        face = 1 + draw(0, 5);
    // Gives a 4 or a 5. Both streaks cannot stand at 2 together, since every roll clears at least
    // one of them.
    if (rules.Rule6_Repeated1 == 1 && repeatOneCount == 2)
        face = 1 + draw(3, 5);

    repeatSixCount = face == highestFace ? repeatSixCount + 1 : 0;
    repeatOneCount = face == 1 ? repeatOneCount + 1 : 0;
    return face;
}

std::string WeightedDice::report() const {
    using std::to_string;
    // Also keeps the divisions by the number of wow faces below from dividing by zero.
    if (wownumber.empty())
        return {};
    std::string text = "Wow Factor-" + to_string(rules.WoW_Factor) + "\nWoW Number";
    for (const int face : wownumber)
        text += "," + to_string(face);

    const std::int64_t share = wowShare(rules.WoW_Factor);
    for (int face = 1; face <= highestFace; ++face) {
        // Whole division throughout: at 50 percent with wow faces 3 and 5, a 3 shows 7 + 27 = 34%
        // and a 1 shows 7%.
        const std::int64_t extra = std::ranges::count(wownumber, face) * share / std::ssize(wownumber);
        text += "\n" + to_string(face) + " -" + to_string((queueLength - share) / highestFace + extra) + "%";
    }
    text += "\nRandom1to100 - " + to_string(drawnSlot_) + "\n";

    const DiceQueue queue = fillValues(wownumber, rules.WoW_Factor);
    for (int slot = 0; slot < queueLength; ++slot)
        text += (slot % 10 == 0 ? "\n-" : "-") + to_string(queue[slot]);
    return text;
}

} // namespace rules
