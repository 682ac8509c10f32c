#pragma once

#include <QStringList>

#include <variant>

struct LaunchOptions {
    QString dataFolder;
    QString serverUrl; ///< Empty for the built-in server.
};

/// The program prints `text` and ends with `exitCode`.
struct EarlyExit {
    QString text;
    int exitCode = 0;
};

/// `arguments` begin with the program's name. `dataHome` is where profiles live unless they say otherwise.
std::variant<LaunchOptions, EarlyExit> parseCommandLine(const QStringList& arguments,
                                                        const QString& dataHome);
