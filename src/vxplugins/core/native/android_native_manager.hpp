#pragma once

#include "engine/world.hpp"
#include "platform/system/console_log.hpp"

namespace VXPlugins::Utilities {

/// The one bridge to the Android plugin, whose classes are the interfaces of platform/plugin.
class AndroidNativeManager {
public:
    /// Never throws: a missing or failing plugin gives null, false or 0. The editor makes only the calls that
    /// have a result.
    ///
    ///     AndroidNativeManager::CallStatic(&NoticePlugin::showToast, text, 0);
    template <class Plugin, class Result, class... Parameters, class... Arguments>
    static Result CallStatic(Result (Plugin::*method)(Parameters...), Arguments&&... arguments) {
        if (std::is_void_v<Result> && World::current().options().isEditor)
            return Result();
        return CallMethod(method, std::forward<Arguments>(arguments)...);
    }

    /// While set, each call names its plugin class on the console. The framework's start clears it.
    static bool& tracesCalls() { return World::current().local<AndroidNativeManager>().tracesCalls_; }

    static void NativeLog(const QString& message);
    static void SetNativeLogs(bool isOn);
    static QString GetAppDataDir();
    static QString GetExternalStoragePath();
    static bool IsAppInPinnedMode();

private:
    template <class Plugin, class Result, class... Parameters, class... Arguments>
    static Result CallMethod(Result (Plugin::*method)(Parameters...), Arguments&&... arguments) {
        if (tracesCalls())
            consoleLog(QString("Calling ") + typeid(Plugin).name());
        try {
            if (auto* plugin = World::current().service<Plugin>())
                return (plugin->*method)(std::forward<Arguments>(arguments)...);
            consoleLog("The Android plugin is not installed");
        } catch (const std::exception& error) {
            consoleLog(error.what());
        }
        return Result();
    }

    bool tracesCalls_ = false;
};

} // namespace VXPlugins::Utilities
