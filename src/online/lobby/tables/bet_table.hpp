#pragma once

#include "engine/json.hpp"

#include <array>

/// An entry fee with its prizes.
struct BetTable {
    /// An amount that is not a number of coins counts as 0. Nothing when the id does not end in a digit.
    static std::optional<BetTable> from(const Json& row);

    /// Only the id's last digit counts, and the first table of two players goes by 10.
    int roomCode(int players) const;

    QString id;
    int fee = 0;
    std::array<int, 3> prizes{};
};
