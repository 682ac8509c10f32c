#pragma once

#include "engine/time/task.hpp"
#include "match/rules/colour.hpp"

#include <QString>

#include <functional>
#include <optional>

class QObject;

/// What online asks of the menu that it sits in. The menu must be up, but where a call says otherwise. The
/// app provides it through `World::provide` when the game starts.
class OnlineHost {
public:
    virtual ~OnlineHost() = default;

    /// The host of the current `World`.
    static OnlineHost& get();

    virtual void playClick() = 0;
    /// Logs a tap on the menu's way into online; the menu need not be up.
    virtual void logTap(const char* entry) = 0;
    virtual void showLoading() = 0;
    /// Does nothing while the menu is not up.
    virtual void hideLoading() = 0;
    virtual void showError(const QString& heading, const QString& message) = 0;
    /// What the back button does on an online screen.
    virtual void goBack() = 0;
    /// Leaves the online screens for the menu, `reason` logged.
    virtual void leaveOnline(const QString& reason) = 0;
    /// Shares the invitation to the game, as the menu's own button does.
    virtual void shareInvite() = 0;

    // The set-up that online shares with a match against the computer: the count of players and the colour.

    /// Opens the set-up screen of the count and the colour for a random match.
    virtual void showSetUp() = 0;
    virtual void hideSetUp() = 0;
    /// Closes the set-up with the tables, ends its wait, and gives the menu its state back.
    virtual void endSetUp() = 0;
    /// Ends when the set-up has gone on, after its colour: to the tables, or to the friends room's forms.
    virtual Task goOnFromSetUp() = 0;
    /// The friends screens take the set-up over, on the normal board: the menu's set-up screens close and its
    /// colour is forgotten. The board is stored before the friends screen shows, and the rest after.
    virtual void chooseNormalBoard() = 0;
    virtual void handOverSetUp() = 0;

    virtual int playerCount() const = 0;
    /// Takes the count of a room, which no screen marks.
    virtual void setPlayerCount(int players) = 0;
    /// A tap on a count, which the set-up takes as a step from its own.
    virtual void choosePlayerCount(int players) = 0;
    /// Marks `players` as chosen, as a new room's form starts.
    virtual void presetPlayerCount(int players) = 0;
    virtual std::optional<Colour> chosenColour() const = 0;
    /// The chosen colour while the set-up marks it.
    virtual std::optional<Colour> markedColour() const = 0;
    /// Takes the colour and goes on as the set-up does, to the tables or to the friends room.
    virtual void chooseColour(Colour colour) = 0;
    /// Calls `changed` whenever the count or the colour may have changed, for as long as `watcher` and the
    /// menu live.
    virtual void watchSetUp(QObject* watcher, std::function<void()> changed) = 0;
};
