#pragma once

#include <QString>

/// The app's log file. The error level also carries plain traces of the online flow.
class LogHandller {
public:
    enum class LOG_TYPE { ERROR, WARNING, NORMAL };

    static void printErrorText(const QString& str);
    static void printNormalText(const QString& str);
    /// A line without times and level.
    static void printText(const QString& str, LOG_TYPE type_of_Log = LOG_TYPE::NORMAL);

    /// Lines wait in memory until there are eleven; this writes them now.
    static void writeAllText();
    static void clearAllText();

    static QString filePath();
};
