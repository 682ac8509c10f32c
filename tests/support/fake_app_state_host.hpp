#pragma once

#include "app_state/app_state_host.hpp"
#include "engine/world.hpp"

#include <QStringList>

/// The app state's port without the floors above it: no menu, a room service that only counts its starts,
/// and a server that stays where it is.
struct FakeAppStateHost final : AppStateHost {
    /// Provides a new one to the world.
    static void provideTo(World& world) { world.provide<AppStateHost>(std::make_shared<FakeAppStateHost>()); }
    /// The one of the current world.
    static FakeAppStateHost& get() { return static_cast<FakeAppStateHost&>(AppStateHost::get()); }

    bool isMenuUp() const override { return isMenuShowing; }
    bool isSearchingForPlayers() const override { return isSearching; }
    void moveServerTo(QString& address) override { offeredAddresses.append(address); }
    bool hasRoomService() const override { return hasRooms; }
    void startRoomService() override { ++roomServiceStarts; }
    void resetConnection(const QString& reason) override { resets.append(reason); }

    bool isMenuShowing = false;
    bool isSearching = false;
    bool hasRooms = true;
    int roomServiceStarts = 0;
    QStringList offeredAddresses;
    QStringList resets;
};
