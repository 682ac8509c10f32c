/*
 * Gives the tests a shared simulation with its server, players who are added one by one, and waits
 * that run simulated time until a condition holds. Each player gets its own seed and a pointer to
 * the simulation, so a step of the simulation reaches them together.
 */
#pragma once

#include "harness/lobby_taps.hpp"
#include "support/test_game.hpp"

#include <deque>

/// Players at their menus, on one server.
class Lobby : public testing::Test {
protected:
    static constexpr auto searchScreen = "onlinePlayerSearchingScreen";

    TestGame& addPlayer(std::function<void(World&)> prepare = {}) {
        // Seeds run 1, 2, 3 in order of arrival. The deque keeps earlier players in place when one
        // is added, so references held by a test stay valid.
        return players_.emplace_back(ClientOptions{
            .seed = players_.size() + 1, .simulation = &simulation, .launch = std::move(prepare)});
    }

    static GameControler& stateOf(Client& player) { return *player.world().find<GameControler>(); }

    bool comes(Client& player, const QString& item, Seconds limit = 10s) {
        return waitUntil([&] { return player.shows(item); }, limit);
    }
    bool reachesBoard(Client& player) {
        return waitUntil([&] { return player.scene() == scene::OnLineMultiplayer; }, 45s);
    }
    static bool isAtHome(Client& player) {
        return player.canTap("btnOnline") && stateOf(player).gameStates == GameStates::MAINMENU &&
               stateOf(player).isBackKeyActive;
    }

    /// Answers requests whose address contains `path` in the server's place.
    void answer(const QString& path, const HttpResponse& response) {
        // There is one such hook, so a second call replaces the first. Requests that do not match
        // go on to the server.
        simulation.server().intercept = [=](const HttpRequest& request) {
            return request.url.contains(path) ? std::optional(response) : std::nullopt;
        };
    }

    Simulation simulation;

private:
    bool waitUntil(const std::function<bool()>& condition, Seconds limit) {
        // Checks before each 100 ms step and once more at the end, so the default 10 seconds allow
        // up to 100 steps and a condition met by the last one still counts.
        for (; limit > 0s && !condition(); limit -= 100ms)
            simulation.advance(100ms);
        return condition();
    }

    // Declared after the simulation and thus destroyed before it, which the players need as they
    // point to it.
    std::deque<TestGame> players_;
};
