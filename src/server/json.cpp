#include "server/json.hpp"

#include <charconv>

namespace server {

std::optional<Json> parseObject(std::string_view text) {
    constexpr int maxDepth = 16;
    bool isTooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        isTooDeep |= depth > maxDepth;
        return !isTooDeep;
    };
    Json json = Json::parse(text, watchDepth, false);
    if (isTooDeep || !json.is_object())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

std::string toText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view key) {
    static const Json null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

std::optional<int> asInt(const Json& value) {
    if (value.is_string())
        return parseInt(value.get_ref<const std::string&>());
    return value.is_number_integer() ? parseInt(value.dump()) : std::nullopt;
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace server
