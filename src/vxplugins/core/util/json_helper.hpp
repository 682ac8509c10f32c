#pragma once

#include "engine/files.hpp"
#include "vxplugins/core/util/json_record.hpp"
#include "vxplugins/core/vx_plugins_logs.hpp"

namespace VXPlugins {

/// How the framework's records travel as JSON. A failure is logged and gives nothing, or false.
class JsonHelper {
public:
    /// Leaves null members out, unlike the two forms below. Null for a null object.
    template <class T>
    static QString SerializeObject(const T& obj) {
        const Json json = records::write(obj, records::Nulls::LeftOut);
        return json.is_null() ? QString() : QString(writeJson(json));
    }

    template <class T>
    static QByteArray SerializeObject_Bytes(const T& obj) {
        return writeJson(records::write(obj, records::Nulls::Written));
    }

    template <class T>
    static bool SerializeObjectToFile(const T& obj, const QString& filePath) {
        const bool isWritten = writeFileAtomically(filePath, SerializeObject_Bytes(obj));
        if (!isWritten)
            VXPluginsLogs::LogException("JsonHelper cannot write " + filePath);
        return isWritten;
    }

    /// An empty text is no failure, but gives nothing too.
    template <class T>
    static std::optional<T> DeserializeObject(const QString& jsonData) {
        return jsonData.isEmpty() ? std::nullopt : ToObject<T>(parseJson(jsonData).value_or(Json()));
    }

    template <class T>
    static std::optional<T> DeserializeObjectFromFile(const QString& filePath) {
        if (const auto content = readFile(filePath))
            return DeserializeObject<T>(QString::fromUtf8(*content));
        VXPluginsLogs::LogException("JsonHelper cannot read " + filePath);
        return std::nullopt;
    }

    template <class T>
    static std::optional<T> ToObject(const Json& json) {
        if (std::optional<T> object(std::in_place); !json.is_null() && records::read(json, *object))
            return object;
        VXPluginsLogs::LogException("JsonHelper was given JSON that is malformed or of another shape");
        return std::nullopt;
    }
};

} // namespace VXPlugins
