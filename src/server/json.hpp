#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace server {

using Json = nlohmann::ordered_json;

/// Nothing for text that is not a JSON object, or is absurdly deep or wide.
std::optional<Json> parseObject(std::string_view text);
std::string toText(const Json& json);

/// JSON null when there is no such member, so that look-ups can be chained.
const Json& member(const Json& object, std::string_view key);
/// An integer, or a string that is one; nothing for anything else or out of range.
std::optional<int> asInt(const Json& value);
/// The whole text as a decimal integer.
std::optional<int> parseInt(std::string_view text);

} // namespace server
