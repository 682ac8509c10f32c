#include "vxplugins/core/util/json_record.hpp"

#include "vxplugins/core/storage/stored_value.hpp"

namespace VXPlugins::records {

namespace {

using Utilities::storedValueOf;

template <class T>
bool assign(const std::optional<T>& converted, T& value) {
    if (converted)
        value = *converted;
    return converted.has_value();
}

} // namespace

std::string_view takeKey(std::string_view& keys) {
    keys.remove_prefix(keys.find_first_not_of(", "));
    const std::string_view key = keys.substr(0, keys.find(','));
    keys.remove_prefix(key.size());
    return key;
}

const Json& findMember(const Json& object, std::string_view key) {
    if (object.is_object() && !object.contains(key))
        for (auto entry = object.begin(); entry != object.end(); ++entry)
            if (QByteArrayView(entry.key()).compare(QByteArrayView(key), Qt::CaseInsensitive) == 0)
                return *entry;
    return member(object, key);
}

bool readPlain(const Json& json, QString& text) {
    return assign(asText(json), text);
}

bool readPlain(const Json& json, bool& flag) {
    return assign(Utilities::convertToBool(storedValueOf(json)), flag);
}

bool readPlain(const Json& json, int& number) {
    return assign(Utilities::convertToInt(storedValueOf(json)), number);
}

bool readPlain(const Json& json, qint64& number) {
    return assign(asInt64(json), number);
}

bool readPlain(const Json& json, double& number) {
    return assign(Utilities::convertToDouble(storedValueOf(json)), number);
}

bool readPlain(const Json& json, Json& tree) {
    tree = json;
    return true;
}

} // namespace VXPlugins::records
