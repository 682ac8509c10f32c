/*
 * Assembles the game in the world it is given: platform and ports first, then sprites, then
 * scenes, of which one is loaded at the end.
 */
#include "app/game.hpp"

#include "app/ports.hpp"
#include "app_state/game_states.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/world.hpp"
#include "match/dice/dice_sprites.hpp"
#include "match/seats/board_sprites.hpp"
#include "platform/desktop_platform.hpp"

void launchGame(World& world) {
    const World::Scope scope(world);
    installDesktopPlatform(world);
    connectPorts(world);
    addDiceSprites(world.sprites());
    addBoardSprites(world.sprites());

    const auto addScene = [&](const char* name, const char* type) {
        world.scenes().add(name, Scenes::sourceOf("Ludo.Game", type));
    };
    // The launcher has to stay the first scene added, because load(0) below picks it by position.
    addScene(scene::Launcher, "LauncherScene");
    addScene(scene::Splash, "SplashScene");
    addScene(scene::MainMenu, "MainMenu");
    addScene(scene::Traditional, "TraditionalScene");
    addScene(scene::InGame, "InGameScene");
    addScene(scene::OnLineMultiplayer, "OnlineScene");
    world.scenes().load(0);
}
