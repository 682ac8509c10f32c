#pragma once

#include <algorithm>
#include <array>

/// The first, second and third prize of a friends room. Every client must come to the same coins, hence the
/// single precision and the truncation.
constexpr std::array<int, 3> friendsPrizes(int players, int entryFee) {
    constexpr int highestFee = 100'000'000; // Keeps the pot within an int.
    const int fee = std::clamp(entryFee, 0, highestFee);
    const auto share = [&](float part) { return static_cast<int>(static_cast<float>(players * fee) * part); };
    if (players == 4)
        return {share(0.6F), share(0.2F), share(0.1F)};
    if (players == 3)
        return {share(0.8F), share(0.1F), 0};
    return {2 * fee, 0, 0};
}
