/*
 * Implements the getters and changes that the concrete stores share over one dictionary. Getters
 * go through one template, which takes the conversion as a function pointer; changes edit the
 * dictionary and then call the subclass's Save.
 */
#include "vxplugins/core/storage/typed_store.hpp"

#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::Utilities {

namespace {

// Without any conversion, so an int 5 read by GetLong is logged and gives the default.
template <class T>
std::optional<T> exactly(const StoredValue& value) {
    return std::holds_alternative<T>(value) ? std::optional(std::get<T>(value)) : std::nullopt;
}

} // namespace

template <class T>
T TypedStore::get(const QString& key, const T& defValue,
                  std::optional<T> (*convert)(const StoredValue&)) const {
    const auto found = prefDict.find(key);
    // A stored null counts as absent and gives the default without a log.
    if (found == prefDict.end() || found->second == StoredValue())
        return defValue;
    const auto value = convert(found->second);
    if (!value)
        VXPluginsLogs::LogException(name_ + " holds another type under " + key);
    return value.value_or(defValue);
}

QString TypedStore::GetString(const QString& key, const QString& defValue) const {
    return get(key, defValue, convertToText);
}

int TypedStore::GetInt(const QString& key, int defValue) const {
    return get(key, defValue, convertToInt);
}

bool TypedStore::GetBool(const QString& key, bool defValue) const {
    return get(key, defValue, convertToBool);
}

float TypedStore::GetFloat(const QString& key, float defValue) const {
    return get(key, defValue, exactly<float>);
}

qint64 TypedStore::GetLong(const QString& key, qint64 defValue) const {
    return get(key, defValue, exactly<qint64>);
}

void TypedStore::PutValue(const QString& key, const StoredValue& value) {
    // A null key is also empty, and only the log tells the two apart. Returning here also skips
    // the write.
    if (key.isEmpty()) {
        VXPluginsLogs::Log("Key or Value is null, key: " + QString(key.isNull() ? "Null" : "") +
                           ", Value: " + convertToText(value).value_or("null"));
        return;
    }
    // Replaces an earlier value whatever its type was, so a key can change type.
    prefDict[key] = value;
    Save();
}

void TypedStore::DeleteKey(const QString& key) {
    DeleteKeyWithoutSave(key);
    Save();
    VXPluginsLogs::Log("Delete Key from " + name_ + ": " + key);
}

void TypedStore::DeleteAll() {
    prefDict.clear();
    Save();
    VXPluginsLogs::Log("Deleted " + name_ + " data");
}

// The match is case-sensitive and may lie anywhere in the key. An empty text is part of every key
// and so clears the store; the file is written even when nothing matched.
void TypedStore::DeleteAllKeyIfContains(const QString& text) {
    const auto count = std::erase_if(prefDict, [&](const auto& entry) { return entry.first.contains(text); });
    Save();
    VXPluginsLogs::Log("Deleted " + name_ + " Keys contains: " + text + ", Count: " + QString::number(count));
}

} // namespace VXPlugins::Utilities
