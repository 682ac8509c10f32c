/*
 * Frees memory when a scene starts. It collects the QML garbage, evicts the sprites that belong to
 * the other kind of scene, and finally gives free heap memory back to the system. The atlases are
 * split in two, those of the main menu and the rest, and the active scene's name decides which
 * half goes.
 */
#include "app/launch/memory_manager.hpp"

#include "app_state/game_states.hpp"
#include "app_state/log_handller.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/sprites.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

/// An atlas is the sprites whose paths begin alike.
struct Atlas {
    const char* texture;
    // True for sprites dropped outside the main menu, false for those dropped in it.
    bool isOfMenu;
    std::vector<const char*> prefixes;
};

std::vector<Atlas> atlases() {
    // Eviction goes by these prefixes, so sprites in a folder that is not listed are left alone
    // here.
    return {{"SpriteAtlasTexture-Ingame", false, {"Bg/", "board/", "Dice"}},
            {"SpriteAtlasTexture-Sprites", false, {"PictelleCharacters/", "RunAway/", "Gift_Icon/"}},
            {"SpriteAtlasTexture-Logo", false, {"logo"}},
            {"SpriteAtlasTexture-Menu", true, {"art/", "menu/", "CountryFlag/", "user_icon/"}},
            {"SpriteAtlasTexture-Store", true, {"store/"}},
            {"SpriteAtlasTexture-Setting", true, {"icons/"}},
            {"SpriteAtlasTexture-SpinWheel", true, {"wheel/"}}};
}

} // namespace

void MemoryManager::onStart() {
    // Without a window nothing has been rendered.
    if (world().scenes().isDrawn())
        startTask(removeUnusedAssets(world().scenes().activeName()));
}

// The name is taken by value because the task goes on after its caller has returned.
Task MemoryManager::removeUnusedAssets(QString levelToLoad) {
    qmlEngine(this)->collectGarbage();
    co_await nextFrame();

    QStringList extraTextureList;
    // In the main menu the three atlases marked false are listed; in any other scene, the four
    // marked true.
    for (const Atlas& atlas : atlases())
        if (atlas.isOfMenu != (levelToLoad == scene::MainMenu))
            extraTextureList.append(atlas.texture);
    RemoveUnusedTextures(extraTextureList);
    co_await nextFrame();

#ifdef __GLIBC__
    // Comes last, since only memory already freed can be given back. The call exists only in
    // glibc.
    malloc_trim(0);
#endif
}

void MemoryManager::RemoveUnusedTextures(const QStringList& extraTextureList) {
    for (const Atlas& atlas : atlases()) {
        if (!CheckToRemove(atlas.texture, extraTextureList))
            continue;
        if (World::current().options().isDebugBuild)
            LogHandller::printText(QString("----------->  Removing unused Texture : ") + atlas.texture,
                                   LogHandller::LOG_TYPE::WARNING);
        for (const char* prefix : atlas.prefixes)
            World::current().sprites().evict(prefix);
    }
}

// Matches a part of the name, so an empty entry in the list would match every atlas.
bool MemoryManager::CheckToRemove(const QString& objname, const QStringList& extraTextureList) {
    return std::ranges::any_of(extraTextureList, [&](const QString& part) { return objname.contains(part); });
}
