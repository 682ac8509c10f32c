/*
 * Turns the program's arguments into launch options, or into a text and an exit code to end with.
 * Malformed input is refused first, then help and version are answered, and only then are the
 * server and the data folder checked. The server address is normalised on the way, because it
 * names the default profile folder and is later compared with the server that the profile belongs
 * to.
 */
#include "app/launch/command_line.hpp"

#include "engine/parse.hpp"

#include <QCommandLineParser>
#include <QDir>

namespace {

constexpr auto usage = R"(Usage: brightreel-ludo [options]

  --server URL    Play on another server, such as http://192.168.1.20:7777, in place of the built-in one.
  --data-dir DIR  Keep the profile in this folder.
  --version       Show the version.
  -h, --help      Show this help.)";

// Ends with code 2, whereas help and version end with 0.
EarlyExit refusal(const QString& reason) {
    return {"brightreel-ludo: " + reason + " Try --help.", 2};
}

/// An account id means nothing on another server, so each address has a profile of its own.
QString profileOf(const QString& serverUrl) {
    return serverUrl.isEmpty()
               ? "local"
               : QString::fromLatin1(
                     QString(serverUrl).replace("://", "_").replace(':', '_').toUtf8().toPercentEncoding());
}

} // namespace

std::variant<LaunchOptions, EarlyExit> parseCommandLine(const QStringList& arguments,
                                                        const QString& dataHome) {
    QCommandLineParser parser;
    parser.addOptions({{"server", {}, "URL"},
                       {"data-dir", {}, "DIR"},
                       QCommandLineOption("version"),
                       QCommandLineOption(QStringList{"h", "help"})});
    // Unlike process(), parse() neither prints nor exits, which leaves both to the caller.
    if (!parser.parse(arguments))
        return refusal(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refusal("Unexpected argument '" + parser.positionalArguments().first() + "'.");
    // Help wins over version when both are given, and either one hides a bad server address.
    if (parser.isSet("help"))
        return EarlyExit{usage};
    if (parser.isSet("version"))
        return EarlyExit{"Brightreel Ludo " LUDO_VERSION};

    LaunchOptions options;
    if (parser.isSet("server")) {
        const auto url = parseWebAddress(parser.value("server"));
        if (!url || url->hasQuery() || url->hasFragment() || !url->userInfo().isEmpty())
            return refusal("--server needs an address like http://HOST:PORT.");
        options.serverUrl = url->toString();
        while (options.serverUrl.endsWith('/'))
            options.serverUrl.chop(1);
    }
    // Qt takes an empty path for the current folder, so it is refused before it gets that far.
    if (parser.isSet("data-dir") && parser.value("data-dir").isEmpty())
        return refusal("--data-dir needs a folder.");
    // A folder given by hand is used as it is, whatever the server; only the default one differs
    // by address.
    options.dataFolder = parser.isSet("data-dir")
                             ? QDir(parser.value("data-dir")).absolutePath()
                             : dataHome + "/brightreel-ludo/" + profileOf(options.serverUrl) + "/files";
    return options;
}
