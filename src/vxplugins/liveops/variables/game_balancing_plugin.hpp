#pragma once

#include "vxplugins/core/util/util.hpp"
#include "vxplugins/liveops/variables/game_variable_api.hpp"

namespace VXPlugins::GameBalancing {

/// The front of the game variables and their files.
class GameBalancingPlugin {
public:
    struct State {
        /// Called when the last missing required file has arrived.
        std::function<void()> OnAllRequiredFilesDownloadComplete;
        /// Called with the name of each file that has arrived.
        std::function<void(const QString&)> OnFileDownloadComplete;
        bool isAllRequiredFilesDownload = false;
    };

    static State& state() { return World::current().local<State>(); }

    /// Calls back once: when the variables can be read, or at once when the service refuses to start.
    static void Initialize(const QString& language, bool shouldDownloadNewsFeedImages,
                           std::function<void()> callback, bool isNewsFeedsEnabled);

    static QString GetVariableValue(const QString& name) { return API::GetVariableValue(name); }
    template <class T>
    static T GetVariableValue(const QString& name, T defaultValue) {
        return Utilities::Util::ConvertStringTo(GetVariableValue(name), defaultValue);
    }

    static QString GetFileData(const QString& name, bool isLocalFileEncrypted = false) {
        return API::GetFileData(name, isLocalFileEncrypted);
    }
    static QByteArray GetFileData_Bytes(const QString& name) { return API::GetFileData_Bytes(name); }
    /// The shipped copy, whatever has been downloaded.
    static QString GetDefaultFileData(const QString& name, bool isLocalFileEncrypted = false) {
        return API::GetDefaultFileData(name, isLocalFileEncrypted);
    }

    static bool IsAllRequiredFilesDownload() { return state().isAllRequiredFilesDownload; }
    /// These two are true before the first answer.
    static bool IsAllRequiredFilesDownloadComplete();
    static bool IsAllFilesDownloaded() { return areAllDownloaded(API::GetAllFilesInfo()); }
    static bool IsFileChangeOnServer(const QString& name);
    /// Asks the server again, and deletes the copies that are out of date, but downloads nothing.
    static void IsAnyRequiredFileChangeOnServer(std::function<void(bool)> callback);

private:
    using API = GameVariables::GameVariableAPI;
};

} // namespace VXPlugins::GameBalancing
