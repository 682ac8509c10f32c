#pragma once

#include "vxplugins/core/plugins_manager.hpp"
#include "vxplugins/liveops/variables/json_schema.hpp"

namespace VXPlugins::GameVariables {

/// Fetches the game variables once a launch, and falls back on the last good answer and then on the shipped
/// one.
class GameVariableAPI {
public:
    static constexpr auto KEY_LOCAL_GAME_VARIABLES_VERSION = "local_game_variable_version";
    static constexpr auto KEY_LOCAL_COHORT_ID = "local_cohort_id";
    static constexpr auto buildVersionKey = "vx_plugin_game_balancing_build_version";

    // The variables: game_variable_api.cpp

    /// Calls back when there is an answer, after about ten seconds at most. Downloads go on after that.
    static void Initialize(const QString& gameId, const QString& url, bool shouldDownloadNewsFeedImages,
                           std::function<void()> callback, bool isNewsFeedsEnabled);
    /// Null for an unknown name, and before the first answer.
    static QString GetVariableValue(const QString& name);
    static QString GetVariableValue(const QString& name, const QString& defaultValue);
    /// Null before the first answer.
    static JsonSchema* jsonSchema();

    static QString queryFor(const QString& gameId, bool isNewsFeedsEnabled);
    /// Nothing for a text that is not the envelope of a JSON object with members.
    static std::optional<Json> openEnvelope(const QString& text, const QString& dumpName);

    // The files: game_variable_api_files.cpp

    /// The downloaded copy of a listed file, else the shipped one, else null. A name needs its extension.
    static QString GetFileData(const QString& name, bool isLocalFileEncrypted = false);
    static QByteArray GetFileData_Bytes(const QString& name);
    static QString GetDefaultFileData(const QString& name, bool isLocalFileEncrypted);
    static CDNFileList GetAllFilesInfo();
    static CDNFileList GetAllRequiredFilesInfo();
    /// Null unless the current answer lists the file.
    static const CDNFileInfo* GetFileInfo(const QString& name);
    static QString GetFilePath(const QString& name);
    /// The required files first, and the others once all of those have arrived.
    static void DownloadFiles();
    static void DownloadNonRequiredFiles();

    // The news that rides on the answer: game_variable_api_news.cpp

    static void GetNewsFeedList(PluginsManager::OnNewsFeedDownload callback, bool shouldLoadImagesInMemory);
    static void DownloadNewsFeedImages(bool shouldLoadInMemory);
    static void DestroyNewsFeedListImages();
    /// Forgets the pictures and flags of the items that have changed since the last answer.
    static void UpdateLocalNewsFeeds(bool shouldDownloadImages);
};

} // namespace VXPlugins::GameVariables
