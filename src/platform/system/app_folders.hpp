#pragma once

#include "engine/files.hpp"
#include "engine/world.hpp"

/// Where the content of the app's package lies. Tests point these at folders of their own.
struct AppFolders {
    QString resources = assetPath("resources");
    QString streamingAssets = assetPath("streaming");
};

inline AppFolders& appFolders() {
    return World::current().local<AppFolders>();
}
