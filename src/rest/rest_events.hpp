#pragma once

#include "engine/world.hpp"

/// What the server's answers changed, for the screens that show it. The client names no screen: each
/// listener finds its own, and does nothing while it is not up.
struct RestEvents {
    static RestEvents& instance() { return World::current().local<RestEvents>(); }

    // The account

    /// The player waits for the server now: the device's account is being reset to the local progress.
    Event<> accountResetStarted;
    /// What the player waited for, a login, its reset or the wheel's prizes, has been answered.
    Event<> waitEnded;
    /// A sign-in ended without an account; what it replaced is back.
    Event<> signInAbandoned;
    /// A login failed for a reason that the player is told.
    Event<QString /*heading*/, QString /*message*/> loginFailed;
    /// The server's account for this device is not this player's to take yet: it holds `coins` under
    /// `userName`, and the player decides.
    Event<QString /*userName*/, int /*coins*/> previousAccountFound;
    /// A new account is asked for, under the stored name.
    Event<> signUpStarted;
    /// An account was bound, its name, coins and referral code stored.
    Event<> accountTaken;
    /// The account that the server holds was taken, its country stored; a sign-in keeps its own picture.
    Event<bool /*isSocial*/> accountAdopted;
    /// The server opened the account, of the social identity or of the device.
    Event<> loggedIn;
    /// The social account's token was refused and no other came. Raised once a login, and only while
    /// someone listens.
    Event<> signInLapsed;
    /// The account is blocked, or, when `isBlocked` is false, gone from the server.
    Event<bool /*isBlocked*/> accountBarred;

    // Progress and the server's data

    /// The app state took the stored totals, or an upload of the points or the profile was answered.
    Event<> progressSynced;
    /// The wheel may spin again in `seconds`; `isFirstTimeOpen` on the run's first such answer, which shows
    /// the timer and holds the spin button.
    Event<int /*seconds*/, bool /*isFirstTimeOpen*/> spinCoolDownStarted;
    /// The app state holds a daily reward to claim.
    Event<> dailyRewardFound;
    /// The app state's counts of players online changed.
    Event<> onlineCountsChanged;
    /// The app state's limits of a friends room's fee changed.
    Event<> friendsLimitsChanged;
};
