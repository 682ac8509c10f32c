#pragma once

#include <QString>

#include <array>

/// A dice skin. The values are stored and sent.
enum class eDiceType { DEFAULT, ZORVAN_1, LUMETTE_1, KADET_1, PELLUM_1, MAX };

/// The member's name, which forms preference keys and, in lower case, sprite folders and analytics values.
inline QString nameOf(eDiceType type) {
    constexpr std::array names{"DEFAULT", "ZORVAN_1", "LUMETTE_1", "KADET_1", "PELLUM_1", "MAX"};
    return names.at(static_cast<std::size_t>(type));
}

/// A number that names no skin gives the default one.
constexpr eDiceType diceTypeFrom(int number) {
    return number > 0 && number < static_cast<int>(eDiceType::MAX) ? static_cast<eDiceType>(number)
                                                                   : eDiceType::DEFAULT;
}
