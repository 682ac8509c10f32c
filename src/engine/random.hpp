#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

/// The seeded random source. Its results do not depend on the standard library's distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t next() { return engine_(); }

    /// From `low` up to but excluding `high`; `low` when that range is empty.
    int range(int low, int high) {
        if (high <= low)
            return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }

    double real(double low = 0, double high = 1) {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
    }

    /// The list must not be empty.
    template <class List>
    auto pick(const List& list) {
        return list[range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count)
            std::swap(list[count - 1], list[range(0, count)]);
    }

private:
    std::mt19937_64 engine_;
};
