#pragma once

#include "harness/client.hpp"
#include "match/rules/colour.hpp"

/// The ways through the lobby from the main menu, as the controls to tap.
namespace lobby_taps {

inline constexpr auto codeField = "RoomCodeInputField";
inline constexpr auto shownCode = "onlinePlayerSearchingScreen/RoomCode";

/// Tables count from 1.
inline QStringList toTable(int players, int table = 1, Colour colour = Colour::Red) {
    return {"btnOnline", "btnPlayers" + QString::number(players), QString("ComputerScreen/") + nameOf(colour),
            "Room" + QString::number(table)};
}

/// `raises` is how often the fee is raised from the lowest.
inline QStringList toNewRoom(int players, int raises = 0) {
    return QStringList{"btnFriends", "btnPlayers" + QString::number(players)} +
           QStringList(raises, "btnPlus") + QStringList{"btnCreateRoom"};
}

inline QStringList toFriendsRoom() {
    return {"btnFriends", "btnJoin", codeField, "btnJoinRoom"};
}

/// Taps the control, or types the room's code when it is the field for that.
inline void use(Client& client, const QString& control, const QString& code) {
    control == codeField ? client.type(control, code) : client.tap(control);
}

/// Waits for each control in turn, and uses it.
inline void walk(Client& client, const QStringList& controls, const QString& code = {}) {
    for (const QString& control : controls) {
        client.advanceUntil([&] { return client.canTap(control); });
        use(client, control, code);
    }
}

/// Gives the new room's code, once the screen shows it.
inline QString createRoom(Client& host, int players, int raises = 0) {
    walk(host, toNewRoom(players, raises));
    host.advanceUntil([&] { return host.shows(shownCode); });
    return host.text(shownCode);
}

inline void joinRoom(Client& guest, const QString& code) {
    walk(guest, toFriendsRoom(), code);
}

} // namespace lobby_taps
