#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

/// The friends rooms that the server prices; it refuses any other.
inline constexpr int lowestFriendsFee = 0;
inline constexpr int highestFriendsFee = 1'000'000;
inline constexpr int fewestFriendsPlayers = 2;
inline constexpr int mostFriendsPlayers = 4;

/// The first, second and third prize of a friends room: whole percentages of the pot, each rounded down. The
/// server answers these and every client pays them, so all must come to the same coins. A room of any other
/// size is paid as one of two.
constexpr std::array<int, 3> friendsPrizes(int players, int entryFee) {
    constexpr int highestFee = 100'000'000; // Keeps the pot within an int.
    constexpr std::array<std::array<std::int64_t, 3>, 3> percentages{
        {{100, 0, 0}, {80, 10, 0}, {60, 20, 10}}};
    const int seats = players == 3 || players == 4 ? players : 2;
    const std::int64_t pot = std::int64_t{seats} * std::clamp(entryFee, 0, highestFee);
    const auto& shares = percentages.at(seats - 2);
    return {static_cast<int>(pot * shares[0] / 100), static_cast<int>(pot * shares[1] / 100),
            static_cast<int>(pot * shares[2] / 100)};
}
