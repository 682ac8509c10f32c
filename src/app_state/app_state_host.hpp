#pragma once

#include <QString>

/// What the app state asks of the floors above it and needs an answer to: whether the menu is up under its
/// popup, where the server may move, and the room service that it starts. What needs no answer it announces
/// through `AppEvents`. The app provides it through `World::provide` when the game starts.
class AppStateHost {
public:
    virtual ~AppStateHost() = default;

    /// The host of the current `World`.
    static AppStateHost& get();

    // The menu, under the popup
    virtual bool isMenuUp() const = 0;
    virtual bool isSearchingForPlayers() const = 0;

    // The server
    /// Moves the server's addresses to `address` where that may be followed; empties it where not.
    virtual void moveServerTo(QString& address) = 0;

    // The room service
    virtual bool hasRoomService() const = 0;
    virtual void startRoomService() = 0;
    /// Drops the link of a match, saying why in the log.
    virtual void resetConnection(const QString& reason) = 0;
};
