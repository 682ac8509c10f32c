#pragma once

#include "app/game.hpp"
#include "app/gates/age_gate_manager.hpp"
#include "app/menu/event_manage.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "harness/client.hpp"

/// A client that runs the whole game against the simulation's server. Its users link `ludo_gameplugin`.
class GameClient : public Client {
public:
    /// `options.launch` runs before each launch of the game, to store preferences or provide services.
    explicit GameClient(ClientOptions options = {}) : Client(launching(std::move(options))) {
        simulation().server();
    }

    /// Plays up to the menu scene and leaves it as it opens: on a first run, with its gates.
    void awaitMenuScene() {
        if (!advanceUntil([this] { return scene() == scene::MainMenu; }))
            throw std::runtime_error("the menu did not load");
    }

    /// Plays up to a menu with nothing in front of it. A newcomer is an adult guest by then, with an account
    /// if the server is up. The daily reward is put away unclaimed, so the wallet is as the server gave it.
    void reachMenu() {
        constexpr double adultAge = 30;
        const World::Scope scope(world());
        if (scene() != scene::MainMenu && !prefs().has(pref::Agreement)) {
            AgeGate::AgeGateManager::setAge(adultAge);
            prefs().setInt(pref::Agreement, 1);
        }
        awaitMenuScene();
        advance(100ms);
        if (canTap("btnGuest"))
            tap("btnGuest");
        if (canTap("FirstPopup/btnContinue"))
            tap("FirstPopup/btnContinue");
        advance(1500ms);
        if (EventManage* menu = EventManage::SharedInstance(); isShowing(menu->dailyRewardPanel)) {
            menu->showDailyRewards(false);
            appState().dailyBonus = 0;
        }
    }

    /// From the menu, by taps. The board loads within the next second.
    void playComputer(int players = 2, Colour colour = Colour::Red, bool isFancyBoard = false) {
        tap("btnComputer");
        chooseMatch(players, isFancyBoard);
        tap(QString("ComputerScreen/") + nameOf(colour));
    }
    void playLocal(int players = 2, bool isFancyBoard = false) {
        tap("btnLocal");
        chooseMatch(players, isFancyBoard);
        tap("OfflineScreen/btnPlay");
    }

private:
    static ClientOptions launching(ClientOptions options) {
        options.launch = [prepare = std::move(options.launch)](World& world) {
            if (prepare)
                prepare(world);
            launchGame(world);
        };
        return options;
    }

    void chooseMatch(int players, bool isFancyBoard) {
        tap("btnPlayers" + QString::number(players));
        if (isFancyBoard) {
            tap("btnMode");
            tap("btnFancy");
        }
    }
};
