#pragma once

#include "engine/world.hpp"

#include <QString>

/// The moments of the app's lifecycle, of its wallet and of its popup, which the features above the app state
/// act on, each raised where they act.
struct AppEvents {
    static AppEvents& instance() { return World::current().local<AppEvents>(); }

    // The app state's start and the run
    /// The app state started, its server's address settled.
    Event<> appStateStarted;
    /// The plugin framework is up, once per run.
    Event<> servicesStarted;
    Event<bool /*paused*/> paused;
    Event<> quitting;

    // The wallet and the level
    /// The stored coins or level changed, to be uploaded. `isSpinReward` when the wheel paid the coins.
    Event<bool /*isSpinReward*/> pointsChanged;
    /// The stored coins changed while the menu is up, before they are uploaded.
    Event<> walletChanged;
    /// The level is worked out again from the stored counts and stored, changed or not.
    Event<int /*level*/> levelCounted;

    // The message popup, over the menu
    /// The message popup is up, over any loading screen.
    Event<> messageShown;

    // The account, sharing and the back key
    /// The stored account is a social one, whose picture is to be loaded.
    Event<> socialAccountRead;
    /// The player chose to share `text`.
    Event<const QString& /*text*/> shareChosen;
    /// The back key, or an on-screen back button, was pressed; where it leads spans every floor.
    Event<> backKeyPressed;
    Event<> backButtonPressed;
};
