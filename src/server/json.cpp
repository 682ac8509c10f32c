/*
 * Turns text into JSON objects, and members into integers, with an empty result for input that
 * does not fit. `parseObject` scans the raw text for depth and width before either parser builds a
 * tree from it.
 */
#include "server/json.hpp"

#include "shared/json_reader.hpp"

#include <charconv>

namespace server {
namespace {

/// Copying and writing a tree recurse, and an object that keeps its order searches all its keys for each new
/// one.
bool isTooIntricate(std::string_view text) {
    constexpr int maxDepth = 16;
    constexpr int maxValues = 1024;
    int depth = 0;
    int values = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // An escaped quote must not end the string, or the brackets and commas after it would be
        // counted wrongly.
        if (inString && c == '\\') {
            ++i;
        } else if (c == '"') {
            inString = !inString;
        } else if (!inString) {
            const bool opens = c == '[' || c == '{';
            depth += opens - (c == ']' || c == '}');
            // Counts one for each bracket that opens and one for each comma: `[1,2,3]` makes 3.
            values += opens || c == ',';
            if (depth > maxDepth || values > maxValues)
                return true;
        }
    }
    return false;
}

} // namespace

std::optional<Json> parseObject(std::string_view text) {
    if (isTooIntricate(text))
        return std::nullopt;
    // Clients write plain texts, which the fast reader takes; it leaves any other to the library.
    thread_local json_reading::PlainReader::Lists lists;
    if (std::optional<Json> plain = json_reading::PlainReader(text, lists).read())
        return plain->is_object() ? plain : std::nullopt;
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // one test catches both.
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

std::string toText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view key) {
    // Static, because the caller gets a reference that must outlive the call.
    static const Json null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

std::optional<int> asInt(const Json& value) {
    if (value.is_string())
        return parseInt(value.get_ref<const std::string&>());
    // Going by way of the digits makes a number beyond `int` come out as nothing instead of being
    // cut to fit.
    return value.is_number_integer() ? parseInt(value.dump()) : std::nullopt;
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Without the test of `stop`, "12a" would pass as 12.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace server
