#include "engine/parse.hpp"
#include "platform/system/console_log.hpp"
#include "vxplugins/core/util/util.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins::Utilities {

Json Util::GetObjectFromJson(const Json& jsonData, std::string_view key, const Json& defValue) {
    return jsonData.contains(key) ? member(jsonData, key) : defValue;
}

std::optional<float> Util::GetFloatFromJson(const Json& jsonData, std::string_view key, float defValue) {
    const auto number = convertToDouble(storedValueOf(GetObjectFromJson(jsonData, key, defValue)));
    if (number && std::abs(*number) <= std::numeric_limits<float>::max())
        return static_cast<float>(*number);
    return std::nullopt;
}

std::optional<int> Util::GetIntFromJson(const Json& jsonData, std::string_view key, int defValue) {
    return convertToInt(storedValueOf(GetObjectFromJson(jsonData, key, defValue)));
}

std::optional<qint64> Util::GetLongFromJson(const Json& jsonData, std::string_view key, qint64 defValue) {
    const Json value = GetObjectFromJson(jsonData, key, defValue);
    return value.is_number_integer() ? asInt64(value) : std::nullopt;
}

QString Util::GetStringFromJson(const Json& jsonData, std::string_view key, const QString& defValue) {
    const QString text = GetValueFromDictonary(jsonData, key);
    return text.isEmpty() ? defValue : text;
}

bool Util::GetBoolFromJson(const Json& jsonData, std::string_view key, bool defValue) {
    const Json value = GetObjectFromJson(jsonData, key, defValue);
    if (value.is_boolean())
        return value.get<bool>();
    consoleLog("Not a JSON boolean: " + QString::fromUtf8(key.data(), std::ssize(key)));
    return defValue;
}

QString Util::GetValueFromDictonary(const Json& dict, std::string_view key) {
    return convertToText(storedValueOf(member(dict, key))).value_or(QString());
}

template <class T>
T Util::ConvertStringTo(const QString& value, T defaultValue) {
    if (value.isEmpty())
        return defaultValue;
    std::conditional_t<std::is_same_v<T, float>, double, T> converted{};
    if (records::readPlain(value, converted))
        return static_cast<T>(converted);
    VXPluginsLogs::LogException(value + " is not a valid value of the type asked for");
    return defaultValue;
}

template QString Util::ConvertStringTo(const QString&, QString);
template bool Util::ConvertStringTo(const QString&, bool);
template int Util::ConvertStringTo(const QString&, int);
template qint64 Util::ConvertStringTo(const QString&, qint64);
template float Util::ConvertStringTo(const QString&, float);
template double Util::ConvertStringTo(const QString&, double);

} // namespace VXPlugins::Utilities
