#pragma once

#include <QString>

namespace VXPlugins::Utilities {

/// The framework's log. While it is on, lines go to one file per run and to the device's log.
class VXPluginsLogs {
public:
    /// Each gives the last line produced, which is an earlier one while the log is off.
    static QString Log(const QString& message);
    static QString LogError(const QString& message) { return Log(message); }
    static QString LogWarning(const QString& message) { return Log(message); }
    static QString LogException(const QString& error) { return Log(error); }
    /// Reaches the device's log even while the log is off, and never the file.
    static void LogImportant(const QString& message);

    static bool DebugLogEnabled();
    static void setDebugLogEnabled(bool isOn);

    /// While the log is on, keeps the latest answer of that name in a file.
    static bool SaveServerResponse(const QString& fileName, const QString& data);
    static void Destroy();
};

} // namespace VXPlugins::Utilities

namespace VXPlugins {

using Utilities::VXPluginsLogs;

/// Stands in the log for what must not be read there.
inline const QString maskedText = "***";

/// How logs and stored values spell a flag.
inline QString boolText(bool value) {
    return value ? "True" : "False";
}

inline QString orNullText(const QString& text) {
    return text.isNull() ? "null" : text;
}

} // namespace VXPlugins
