#pragma once

#include <QString>

#include <optional>

/// What the app state asks of the floors above it: whether the menu is up under its popup and what the popup
/// does to it, where the server may move, and the room service that it starts. What only tells of a moment it
/// announces through `AppEvents`. The app provides it through `World::provide` when the game starts.
class AppStateHost {
public:
    virtual ~AppStateHost() = default;

    /// The host of the current `World`.
    static AppStateHost& get();

    // The menu, under the popup
    virtual bool isMenuUp() const = 0;
    virtual bool isSearchingForPlayers() const = 0;
    /// Plays the menu's click, as the popup's button is pressed over it.
    virtual void playMenuClick() = 0;
    /// Closes the menu's screens under the popup, which its button closed for good.
    virtual void closeMenuScreens() = 0;

    // The server
    /// Moves the server's addresses to `address` where that may be followed, and gives it as followed; none
    /// where it may not.
    virtual std::optional<QString> moveServerTo(const QString& address) = 0;

    // The room service
    virtual bool hasRoomService() const = 0;
    virtual void startRoomService() = 0;
    /// Drops the link of a match, saying why in the log.
    virtual void dropMatchLink(const QString& reason) = 0;
};
