#pragma once

#include <QString>

#include <algorithm>

namespace AgeGate {

/// The values of the age wheel: every year up to the present one, and a dash where the legal age begins.
class YearRing {
public:
    static constexpr int minYear = 1900;

    YearRing(int presentYear, int dashAfterAge)
        : maxYear(std::max(presentYear, minYear)),
          dashValue(std::max(minYear, maxYear + 1 - std::max(dashAfterAge, 2))) {}

    int dash() const { return dashValue; }
    int step(int value, int steps) const {
        const int size = maxYear - minYear + 2;
        return minYear + ((value + steps - minYear) % size + size) % size;
    }
    QString GetCellCaption(int value) const {
        return value == dashValue ? QStringLiteral("----") : QString::number(yearAt(value));
    }
    int ageAt(int value) const { return maxYear - yearAt(value); }

private:
    int yearAt(int value) const { return value < dashValue ? value : value - 1; }

    int maxYear;
    int dashValue;
};

} // namespace AgeGate
