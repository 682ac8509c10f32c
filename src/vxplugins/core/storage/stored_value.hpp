#pragma once

#include "engine/json.hpp"

#include <map>
#include <variant>

namespace VXPlugins::Utilities {

/// A value keeps the type that it was stored with.
using StoredValue = std::variant<std::monostate, QString, int, qint64, float, double, bool>;
using StoredDictionary = std::map<QString, StoredValue>;

/// Integers become 64-bit, other numbers doubles, and arrays and objects their JSON text.
StoredValue storedValueOf(const Json& json);
Json jsonOf(const StoredValue& value);

// The conversions that all of the framework's typed getters share. Each gives nothing for null and for a
// value that does not convert.

/// A flag reads "True" or "False".
std::optional<QString> convertToText(const StoredValue& value);
/// Rounds halves to the even neighbour.
std::optional<int> convertToInt(const StoredValue& value);
std::optional<double> convertToDouble(const StoredValue& value);
std::optional<bool> convertToBool(const StoredValue& value);

} // namespace VXPlugins::Utilities
