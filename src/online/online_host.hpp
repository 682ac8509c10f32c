#pragma once

#include "engine/time/task.hpp"
#include "match/rules/colour.hpp"

#include <QString>

#include <optional>

/// What online asks of the menu that it sits in. The menu must be up, but where a call says otherwise. The
/// app provides it through `World::provide` when the game starts.
class OnlineHost {
public:
    virtual ~OnlineHost() = default;

    /// The host of the current `World`.
    static OnlineHost& get();

    virtual void buttonClick() = 0;
    /// Logs a tap on the menu's entry to online; the menu need not be up.
    virtual void logTap(const char* entry) = 0;
    virtual void showLoadingScreen(bool isShow) = 0;
    /// Does nothing while the menu is not up.
    virtual void hideLoadingScreen() = 0;
    virtual void showErrorMessage(const QString& errorHeading, const QString& errorMessage) = 0;
    virtual void BackClick() = 0;
    /// Leaves the online screens for the menu, `reason` logged.
    virtual void endOnlineFlow(const QString& reason) = 0;
    /// Ends when the menu has started the match that it set up.
    virtual Task WaitForPlay() = 0;

    // The set-up that online shares with a match against the computer
    virtual void SetMode(int style) = 0;
    virtual void showComputerScreen() = 0;
    virtual void hideComputerScreen() = 0;
    virtual void hideOfflineScreen() = 0;
    virtual void disableAllComputerScreens() = 0;
    virtual int playerCount() const = 0;
    virtual void setPlayerCount(int players) = 0;
    /// Marks `count` players as chosen.
    virtual void SelectPlayer(int count) = 0;
    virtual std::optional<Colour> selectedColorComputer() const = 0;
    virtual void setSelectedColorComputer(std::optional<Colour> colour) = 0;
    virtual void SelectedColorInComputer(const QString& colour) = 0;
};
