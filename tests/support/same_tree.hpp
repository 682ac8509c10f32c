#pragma once

#include <nlohmann/json.hpp>

/// The same values, of the same types, in the same order.
inline bool isSameTree(const nlohmann::ordered_json& one, const nlohmann::ordered_json& other) {
    if (one.type() != other.type() || one.size() != other.size())
        return false;
    if (!one.is_structured())
        return one == other;
    for (auto a = one.begin(), b = other.begin(); a != one.end(); ++a, ++b)
        if ((one.is_object() && a.key() != b.key()) || !isSameTree(*a, *b))
            return false;
    return true;
}
