#pragma once

#include "vxplugins/core/util/json_record.hpp"

namespace VXPlugins {

/// The game-info file: the game's id on each platform and the addresses of the framework's services.
struct ProjectManager {
    /// Read once a run; null, and tried again next time, when the file is missing or malformed.
    static ProjectManager* GetInstance();
    static ProjectManager* GetInstance(const QString& path);
    static std::optional<ProjectManager> ReadJsonDataWithFilePath(const QString& path);
    /// The record, or an empty one when there is none.
    static const ProjectManager& current();
    /// The path, in the resources, of the last file whose name has "vx_game_info" in it.
    static QString GameInfoPath();

    /// These two throw on the platform `None`.
    QString GameId() const;
    QString GetDefaultUrlToSendVXA() const;
    QString PlatformIndependentGameId() const { return platformIndependentGameId.toLower(); }
    const QString& GetOriginalJsonData() const { return originalJsonData; }

    QString gameName;
    QString gameIdAndroid, gameIdIOS, gameIdAmazon, gameIdTizen, gameIdTVOS, platformIndependentGameId;
    QString vxaCheckUrl, vxaSendUrlDefaultAndroid, vxaSendUrlDefaultiOS;
    QString gameVariableApiUrl, inboxSystemUrl, abPluginUrl, qrCodeUrlDomain, countryUrl, newsFeedPluginUrl;
    QString currencyUrl, tickerSystemUrl, androidProjectId, pushNotificationUrl, leaderboardUrl,
        liveEventsUrl;
    QString originalJsonData;

    JSON_RECORD(gameName, gameIdAndroid, gameIdIOS, gameIdAmazon, gameIdTizen, gameIdTVOS,
                platformIndependentGameId, vxaCheckUrl, vxaSendUrlDefaultAndroid, vxaSendUrlDefaultiOS,
                gameVariableApiUrl, inboxSystemUrl, abPluginUrl, qrCodeUrlDomain, countryUrl,
                newsFeedPluginUrl, currencyUrl, tickerSystemUrl, androidProjectId, pushNotificationUrl,
                leaderboardUrl, liveEventsUrl)
};

} // namespace VXPlugins
