#pragma once

#include "engine/world.hpp"

/// What the server's answers changed, for the screens that show it. The client names no screen: each
/// listener finds its own, and does nothing while it is not up.
struct RestEvents {
    static RestEvents& instance() { return World::current().local<RestEvents>(); }

    /// The wheel may spin again in `seconds`; `isFirstTimeOpen` on the run's first such answer, which shows
    /// the timer and holds the spin button.
    Event<int /*seconds*/, bool /*isFirstTimeOpen*/> spinCoolDownStarted;
    /// The app state's counts of players online changed.
    Event<> onlineCountsChanged;
    /// The app state's limits of a friends room's fee changed.
    Event<> friendsLimitsChanged;
    /// The account that the server holds was taken, its country stored.
    Event<> accountAdopted;
};
