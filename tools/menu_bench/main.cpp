// Prints the milliseconds that the menu scene takes at its first load, and leaves a player's profile, with
// its server's data, in the folder given.

#include "harness/game_client.hpp"
#include "harness/headless_app.hpp"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    const HeadlessApp app(argc, argv);
    if (argc != 2) {
        std::cerr << "Usage: ludo-menu-bench NEW_DIR\n";
        return 2;
    }

    GameClient game;
    game.advanceUntil([&] { return game.scene() == scene::Splash; });
    game.advance(1s);
    const auto start = std::chrono::steady_clock::now();
    game.awaitMenuScene();
    std::cout << (std::chrono::steady_clock::now() - start) / 1ms << '\n';

    game.restart();
    game.reachMenu();
    game.world().quit();
    game.simulation().server().stop();
    const std::filesystem::path profile = argv[1];
    copy(game.dataFolder().toStdString(), profile, std::filesystem::copy_options::recursive);
    copy(game.simulation().server().dataFolder().toStdString(), profile / "server",
         std::filesystem::copy_options::recursive);
    return game.takeErrors().isEmpty() && appState().USER_ID > 0 ? 0 : 1;
}
