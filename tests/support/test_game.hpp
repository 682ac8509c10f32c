#pragma once

#include "app/game.hpp"
#include "match/app_state/game_states.hpp"
#include "support/test_client.hpp"

/// The whole game, with its server, launched and run up to its menu: `TestGame game;`
class TestGame : public TestClient {
public:
    /// `prepare` runs before each launch, to store preferences or provide services.
    explicit TestGame(std::function<void(World&)> prepare = {})
        : TestClient(ClientOptions{.launch = [prepare](World& world) {
              if (prepare)
                  prepare(world);
              launchGame(world);
          }}) {
        simulation().server();
        reachMenu();
    }

    void reachMenu() {
        EXPECT_TRUE(advanceUntil([this] { return scene() == scene::MainMenu; }));
    }
};
