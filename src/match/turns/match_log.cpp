/*
 * Spells flags, modes, states and colours as text for the app log, and defines the logging
 * category of the developer's console.
 */
#include "match/turns/match_log.hpp"

Q_LOGGING_CATEGORY(matchConsole, "ludo.match", QtInfoMsg)

QString logged(bool flag) {
    return flag ? "True" : "False";
}

QString logged(GameMode mode) {
    // Indexed by the enumerator's value, so the order must follow GameMode.
    return std::array{"PLAY_WITH_FRIEND", "ONLINE_MULTIPLAYER", "NULL"}.at(static_cast<std::size_t>(mode));
}

QString logged(GameStates state) {
    switch (state) {
    case GameStates::INGAME:
        return "INGAME";
    case GameStates::ONLINE_MULTIPLAYER:
        return "ONLINE_MULTIPLAYER";
    case GameStates::QUIT:
        return "QUIT";
    case GameStates::GAME_COMPLETE:
        return "GAME_COMPLETE";
    default: // No board runs in the others.
        return QString::number(static_cast<int>(state));
    }
}

QString logged(std::optional<Colour> colour) {
    // No colour gives an empty string.
    return colour ? nameOf(*colour) : "";
}
