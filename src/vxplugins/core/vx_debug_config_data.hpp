#pragma once

#include "vxplugins/core/util/json_record.hpp"

namespace VXPlugins::Utilities {

/// The override that a debug build reads from shared storage: log switch, backup and staging addresses.
struct VXDebugConfigData {
    static constexpr auto backupFlag = "vxpluginsdatabackup";

    /// The first text that parses holds for the run. Null until one has.
    static const VXDebugConfigData* ParseJsonData(const QString& jsonData);
    static const VXDebugConfigData* GetInstance();

    bool IsDebugFlagExist(const QString& flag) const {
        return !flag.isEmpty() && debugFlags.contains(flag, Qt::CaseInsensitive);
    }
    bool IsLogEnabled() const { return IsDebugFlagExist("vxpluginslogs"); }
    bool ShouldBackupVXPluginsPrefData() const;
    void SetStagingUrls() const;

    QStringList debugFlags;
    QString stagingVxaCheckUrl, stagingVxaSendUrlDefaultAndroid, stagingVxaSendUrlDefaultiOS;
    QString stagingGameVariableApiUrl, stagingInboxSystemUrl, stagingQrCodeUrlDomain, stagingCountryUrl;
    QString stagingNewsFeedPluginUrl, stagingCurrencyUrl, stagingTickerSystemUrl, stagingPushNotificationUrl;
    QString stagingLiveEventsUrl;

    JSON_RECORD(debugFlags, stagingVxaCheckUrl, stagingVxaSendUrlDefaultAndroid, stagingVxaSendUrlDefaultiOS,
                stagingGameVariableApiUrl, stagingInboxSystemUrl, stagingQrCodeUrlDomain, stagingCountryUrl,
                stagingNewsFeedPluginUrl, stagingCurrencyUrl, stagingTickerSystemUrl,
                stagingPushNotificationUrl, stagingLiveEventsUrl)
};

} // namespace VXPlugins::Utilities
