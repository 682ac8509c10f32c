#pragma once

#include "vxplugins/core/util/json_record.hpp"

namespace VXPlugins::Utilities {

struct VXInternetCheckConfig {
    /// From the game variable, or the defaults; checked either way.
    static VXInternetCheckConfig GetConfigData();
    /// Replaces what is missing or out of range.
    void CheckConfigData();
    QString ToJsonString() const;
    QString ToString() const { return ToJsonString(); }

    QString googleFirstUrlToPing, googleSecondUrlToPing, inHouseFirstUrlToPing, inHouseSecondUrlToPing;
    int updateIntervalInSec = 0;
    int updateIntervalInSecIfNotReachable = 0;
    int timeOutInSec = 0;
    int goodTimeInSec = 3;
    int averageTimeInSec = 7;
    int internetNotReachableCount = 0;
    bool shouldAvoidGoogleCheck = false;
    std::optional<std::vector<int>> invalidHttpCodes;

    JSON_RECORD(googleFirstUrlToPing, googleSecondUrlToPing, inHouseFirstUrlToPing, inHouseSecondUrlToPing,
                updateIntervalInSec, updateIntervalInSecIfNotReachable, timeOutInSec, goodTimeInSec,
                averageTimeInSec, internetNotReachableCount, shouldAvoidGoogleCheck, invalidHttpCodes)
};

/// Has the Android plugin watch whether the internet can be reached. Nothing polls before `Initialize`.
class VXInternetConnectionUtil {
public:
    static void Initialize();
    static void StartMonitoringInternetConnection();
    static void StopMonitoringInternetConnection();
    static bool IsInternetMonitoringInProgress();
    /// The plugin answers to that operation of that object.
    static void RetryForInternetConnection(const QString& gameObjectName, const QString& functionName);
    static bool IsInternetConnectionAvailable();
    static void OnInternetConnectionStatusChange(const QString& msg);

private:
    static bool reachesPlugin(const QString& operation);

    bool isInitialized = false;
    bool isInternetConnected = true;
};

} // namespace VXPlugins::Utilities
