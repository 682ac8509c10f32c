#pragma once

#include "app/game.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "engine/files.hpp"
#include "engine/scene/scenes.hpp"
#include "online/lobby/roster/roster.hpp"
#include "online/transport/photon_controller.hpp"
#include "online/transport/web_socket_controller.hpp"
#include "rest/web_services.hpp"

/// The run-long objects of a match, in the current `World`, set up for a random match.
inline void makeMatchObjects(World& world) {
    world.create<GameControler>();
    world.create<WebServices>();
    world.create<Roster>();
    world.create<WebSocketController>();
    PhotonController::Init();
    appState().gameMode = GameMode::ONLINE_MULTIPLAYER;
    appState().gameStates = GameStates::ONLINE_MULTIPLAYER;
}

/// The game's run-long objects, set up for a random match, in an empty scene: no menu and no lobby.
inline void launchBareGame(World& world) {
    const World::Scope scope(world);
    launchGame(world);
    const QString file = world.options().dataFolder + "/Empty.qml";
    writeFileAtomically(file, "import QtQuick\nItem {}");
    world.scenes().add(file, QUrl::fromLocalFile(file));
    world.scenes().load(file);
    makeMatchObjects(world);
}

/// Does the lobby's hand-off in the current `World`. The ids are in the order of their `indexNumber`.
inline void openOnlineBoard(const std::vector<int>& ids) {
    constexpr std::array colours{Colour::Blue, Colour::Yellow, Colour::Green, Colour::Red};
    GameControler& app = appState();
    app.totalPlayersCount = static_cast<int>(ids.size());
    app.onlinePlayersDetails.clear();
    for (int index = 0; index < std::ssize(ids); ++index) {
        const Colour colour = ids.size() == 2 && index == 1 ? Colour::Green : colours.at(index);
        app.onlinePlayersDetails.push_back(
            std::make_shared<PlayerDetails>(PlayerDetails{.id = ids[index],
                                                          .userName = "Player",
                                                          .colorName = colour,
                                                          .profilePicture = "user_icon/user",
                                                          .indexNumber = index,
                                                          .life = 3}));
        prefs().setInt(pref::group(colour), 1);
        if (ids[index] == app.USER_ID)
            app.serverGivenColor = app.playerSelectedColor = colour;
    }
    pref::setMatchKind(MatchKind::Online);
    World::current().scenes().load(scene::OnLineMultiplayer);
}
