#pragma once

#include "app_state/app_state_host.hpp"
#include "engine/world.hpp"

#include <QStringList>

/// The app state's port without the floors above it: no menu, a room service that only counts its starts,
/// a server that stays where it is, and a list of what the popup asked of the menu and the match's link.
struct FakeAppStateHost final : AppStateHost {
    /// Provides a new one to the world.
    static void provideTo(World& world) { world.provide<AppStateHost>(std::make_shared<FakeAppStateHost>()); }
    /// The one of the current world.
    static FakeAppStateHost& get() { return static_cast<FakeAppStateHost&>(AppStateHost::get()); }

    bool isMenuUp() const override { return isMenuShowing; }
    bool isSearchingForPlayers() const override { return isSearching; }
    void playMenuClick() override { asked.append("click"); }
    void closeMenuScreens() override { asked.append("close menu screens"); }
    std::optional<QString> moveServerTo(const QString&) override { return std::nullopt; }
    bool hasRoomService() const override { return hasRooms; }
    void startRoomService() override { ++roomServiceStarts; }
    void dropMatchLink(const QString& reason) override { asked.append("drop link " + reason); }

    bool isMenuShowing = false;
    bool isSearching = false;
    bool hasRooms = true;
    int roomServiceStarts = 0;
    QStringList asked;
};
