#pragma once

#include <array>
#include <optional>
#include <string_view>

/// A seat. The value is its index and its place in the turn order.
enum class Colour { Red, Blue, Yellow, Green };

inline constexpr std::array allColours{Colour::Red, Colour::Blue, Colour::Yellow, Colour::Green};

constexpr int indexOf(Colour colour) {
    return static_cast<int>(colour);
}

/// The colour `steps` further on in the turn order; negative steps go back.
constexpr Colour operator+(Colour colour, int steps) {
    return static_cast<Colour>(((indexOf(colour) + steps) % 4 + 4) % 4);
}

/// As it is written on the wire, in the store and in sprite paths.
constexpr const char* nameOf(Colour colour) {
    return std::array{"red", "blue", "yellow", "green"}[indexOf(colour)];
}

constexpr std::optional<Colour> parseColour(std::string_view name) {
    for (const Colour colour : allColours)
        if (name == nameOf(colour))
            return colour;
    return std::nullopt;
}

/// One value for each seat.
template <class T>
struct PerColour {
    constexpr T& operator[](Colour colour) { return values[indexOf(colour)]; }
    constexpr const T& operator[](Colour colour) const { return values[indexOf(colour)]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
    bool operator==(const PerColour&) const = default;

    std::array<T, allColours.size()> values{};
};
