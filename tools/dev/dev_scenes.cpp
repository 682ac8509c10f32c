#include "dev/dev_scenes.hpp"

#include "app/game.hpp"
#include "engine/scene/scenes.hpp"
#include "vxplugins/core/vx_plugins_manager.hpp"

namespace {

/// The way out of the game, whose back key is its own.
class ChooserKey final : public Behaviour {
    void onKey(Qt::Key key) override {
        if (key == Qt::Key_F12)
            world().scenes().load(devScenes.front());
    }
};

} // namespace

void launchDevScenes(World& world) {
    const World::Scope scope(world);
    launchGame(world);
    for (const char* name : devScenes)
        world.scenes().add(name, Scenes::sourceOf("Ludo.Dev", name));
    // The chooser takes the launcher's place, and so its duty.
    VXPlugins::VXPluginsManager::Initialize();
    world.create<ChooserKey>();
    world.scenes().load(devScenes.front());
}

void DevNavigation::open(const QString& scene) {
    world().scenes().load(scene);
}
