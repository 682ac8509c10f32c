#pragma once

#include "engine/world.hpp"

#include <vector>

namespace VXPlugins::Utilities {

/// A download that was started on the `Network` itself, and so has no task to end it.
struct WWWInfo {
    /// Those that `PluginsManager::DestroyWWWObjects` is to release.
    static std::vector<WWWInfo>& wwwToDestroyList() { return World::current().local<std::vector<WWWInfo>>(); }

    /// Its answer, if that is still to come, never does.
    void Dispose() {
        www.reset();
        isDisposed = true;
    }

    Subscription www;
    bool isDisposed = false;
};

} // namespace VXPlugins::Utilities
