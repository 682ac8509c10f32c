/*
 * Logs at info level, below the category's default threshold of warning.
 */
#include "platform/system/console_log.hpp"

#include <QLoggingCategory>

void consoleLog(const QString& line) {
    static const QLoggingCategory category("ludo.platform", QtWarningMsg);
    qCInfo(category).noquote() << line;
}
