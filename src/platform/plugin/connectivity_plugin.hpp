#pragma once

#include "platform/plugin/plugin_messages.hpp"

/// Polls some addresses and tells a receiver "true" or "false".
class ConnectivityPlugin {
public:
    virtual ~ConnectivityPlugin() = default;

    /// Starts the polling. `configJson` is a `VXInternetCheckConfig`.
    virtual void initializeInternetMonitoring(const QString& configJson, const PluginReceiver& receiver) = 0;
    virtual void startMonitoringInternetConnection() = 0;
    virtual void stopMonitoringInternetConnection() = 0;
    virtual bool isInternetMonitoringInProgress() = 0;
    /// One poll, for another receiver.
    virtual void retryForInternetConnection(const PluginReceiver& receiver) = 0;
};
