/*
 * Records the first server a profile is used with, and refuses a launch with any other.
 */
#include "app/launch/home_server.hpp"

#include "engine/files.hpp"
#include "engine/json.hpp"

std::optional<QString> claimForServer(const LaunchOptions& launch) {
    const QString path = launch.dataFolder + "/home_server.json";
    const auto stored = readFile(path);
    const Json record = parseJson(stored.value_or(QByteArray())).value_or(Json());
    const auto home = asText(member(record, "server"));
    // A missing file, broken JSON and a record without a server all count as unclaimed. An
    // existing file is set aside before the new one is written. An empty server is a real claim,
    // for the built-in server.
    if (!home) {
        if (stored)
            setAside(path);
        writeFileAtomically(path, writeJson({{"server", launch.serverUrl}}));
    } else if (*home != launch.serverUrl) {
        return "this profile belongs to " + (home->isEmpty() ? "the built-in server" : *home) +
               "; use another --data-dir, or delete " + path + " if that server has only moved.";
    }
    return std::nullopt;
}
