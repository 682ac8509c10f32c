#pragma once

#include "engine/json.hpp"

#include <QStringList>

#include <tuple>

/// Makes a struct a JSON record: the listed members are its keys, by their own names and in this order.
#define JSON_RECORD(...) JSON_RECORD_AS(#__VA_ARGS__, __VA_ARGS__)
/// The same under other keys, which are given as one text: "a, b, c".
#define JSON_RECORD_AS(keys, ...)                                                                            \
    static constexpr std::string_view jsonKeys = keys;                                                       \
    auto jsonMembers() {                                                                                     \
        return std::tie(__VA_ARGS__);                                                                        \
    }                                                                                                        \
    auto jsonMembers() const {                                                                               \
        return std::tie(__VA_ARGS__);                                                                        \
    }

/// Maps records, lists, optionals, enumerations and plain values to JSON and back. A null text and an empty
/// optional stand for JSON null.
namespace VXPlugins::records {

enum class Nulls { LeftOut, Written };

template <class T>
concept Record = requires {
    T::jsonKeys;
};
template <class T>
concept Optional = requires(T value) {
    value.has_value();
};
template <class T>
concept List = !std::is_same_v<T, QString> && !std::is_same_v<T, Json> && requires(T list) {
    list.emplace_back();
};

/// Takes the first name off a list such as "a, b, c".
std::string_view takeKey(std::string_view& keys);
/// The member of that name, else one that differs only in letter case, else JSON null.
const Json& findMember(const Json& object, std::string_view key);

// Each of these converts between texts, numbers and flags where it can, and is false where it cannot.
bool readPlain(const Json& json, QString& text);
bool readPlain(const Json& json, bool& flag);
bool readPlain(const Json& json, int& number);
bool readPlain(const Json& json, qint64& number);
bool readPlain(const Json& json, double& number);
bool readPlain(const Json& json, Json& tree);

/// False when the JSON does not fit the type. Null and absent members keep their values; unknown keys are
/// ignored.
template <class T>
bool read(const Json& json, T& value) {
    if (json.is_null())
        return true;
    if constexpr (Record<T>) {
        std::string_view keys = T::jsonKeys;
        return json.is_object() &&
               std::apply(
                   [&](auto&... members) { return (read(findMember(json, takeKey(keys)), members) && ...); },
                   value.jsonMembers());
    } else if constexpr (Optional<T>) {
        return read(json, value.emplace());
    } else if constexpr (List<T>) {
        value.clear();
        return json.is_array() && std::all_of(json.begin(), json.end(), [&](const Json& item) {
                   return item.is_null() || read(item, value.emplace_back());
               });
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        const bool fits = readPlain(json, number);
        value = static_cast<T>(number);
        return fits;
    } else {
        return readPlain(json, value);
    }
}

/// `nulls` concerns the members of records; a `Json` tree is written as it stands.
template <class T>
Json write(const T& value, Nulls nulls) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        std::string_view keys = T::jsonKeys;
        const auto add = [&](const Json& member) {
            if (const std::string key(takeKey(keys)); !member.is_null() || nulls == Nulls::Written)
                object[key] = member;
        };
        std::apply([&](const auto&... members) { (add(write(members, nulls)), ...); }, value.jsonMembers());
        return object;
    } else if constexpr (Optional<T>) {
        return value ? write(*value, nulls) : Json();
    } else if constexpr (List<T>) {
        Json array = Json::array();
        for (const auto& item : value)
            array.push_back(write(item, nulls));
        return array;
    } else if constexpr (std::is_same_v<T, QString>) {
        return value.isNull() ? Json() : Json(value);
    } else {
        return Json(value);
    }
}

} // namespace VXPlugins::records
