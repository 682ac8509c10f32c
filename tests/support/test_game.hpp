#pragma once

#include "harness/game_client.hpp"
#include "support/test_client.hpp"

/// The whole game, with its server, as it is launched for the first time: `NewGame game;`
using NewGame = Checked<GameClient>;

/// The whole game at its menu, played by a guest with an account of 1,000 coins: `TestGame game;`
class TestGame : public NewGame {
public:
    /// `prepare` runs before each launch, to store preferences or provide services.
    explicit TestGame(std::function<void(World&)> prepare = {})
        : TestGame(ClientOptions{.launch = std::move(prepare)}) {}
    explicit TestGame(ClientOptions options) : NewGame(std::move(options)) { reachMenu(); }
};
