#pragma once

#include "app/boards/offline/offline_game.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/message_script.hpp"
#include "platform/ads/house_ads.hpp"
#include "platform/desktop/desktop_analytics.hpp"
#include "support/test_game.hpp"

inline int wallet() {
    return appState().GetTotalCoins();
}

/// Taps a control that starts a video, and sits through it.
inline void watchVideo(Client& client, const QString& control) {
    client.tap(control);
    ASSERT_TRUE(client.shows("HouseAd"));
    client.advance(HouseAds::length + 100ms);
    ASSERT_FALSE(client.shows("HouseAd"));
}

/// One parameter of every analytics event of that name so far.
inline QStringList logged(const char* event, const char* parameter) {
    QStringList values;
    for (const auto& entry : loggedAnalyticsEvents(World::current(), event))
        values.append(asText(member(entry.parameters, parameter)).value_or(QString()));
    return values;
}

inline void relaunch(TestGame& game) {
    game.restart();
    game.reachMenu();
}

/// Has the server hand out another content for a file, and starts the game again.
inline void publishFile(TestGame& game, const QString& name, const QByteArray& content) {
    SimulatedServer& server = game.simulation().server();
    writeFileAtomically(server.dataFolder() + "/content/files/" + name, content);
    relaunch(game);
}

inline QByteArray appLog() {
    LogHandller::writeAllText();
    return readFile(LogHandller::filePath()).value_or(QByteArray());
}

/// From the menu to the result screen.
inline void beatComputer(TestGame& game) {
    prefs().setInt(pref::DiceTuto, 1);
    prefs().setInt(pref::TokenTuto, 1);
    game.playComputer(2, Colour::Blue);
    game.advanceUntil([] { return GameManager::SharedInstance() && OfflineGame::match().seatInTurn(); });
    OfflineGame::place(Colour::Blue, {57, 57, 57, 56});
    OfflineGame::match().seatInTurn()->die->rollOpponentDiceValue(0);
    ASSERT_TRUE(game.advanceUntil([&] { return game.shows("GameCompleteScreen"); }));
    game.advance(1s);
}
