#pragma once

#include <QString>

/// The device's log. Here it is standard error, when QT_LOGGING_RULES has "ludo.platform=true".
void consoleLog(const QString& line);
