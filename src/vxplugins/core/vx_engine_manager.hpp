#pragma once

#include "engine/scene/behaviour.hpp"

namespace VXPlugins::Utilities {

/// Where the framework's tasks run and its files lie.
class VXEngineManager {
public:
    /// Null until the framework has started.
    static Behaviour* engineManager();
    /// Runs a task on the framework's host. Throws before the framework has started.
    static void StartTask(Task task);

    static QString GetVXPluginsDataFolderPath();
    static QString GetExternalVXPluginsDataFolder();
    /// Where earlier installs kept the framework's files.
    static QString formerDataFolder();
    static QString persistentDataPathEngine() { return World::current().options().dataFolder; }

private:
    QString folderPathForVXPlugin;
};

} // namespace VXPlugins::Utilities
