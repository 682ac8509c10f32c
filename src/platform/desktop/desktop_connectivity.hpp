/*
 * Holds the configuration, the receiver and the running tasks of the connectivity check, so
 * monitoring can be stopped and started again without being configured anew.
 */
#pragma once

#include "engine/json.hpp"
#include "engine/time/task.hpp"
#include "platform/plugin/connectivity_plugin.hpp"

/// The internet counts as reachable while any of the configured addresses gives an acceptable answer.
class DesktopConnectivity final : public ConnectivityPlugin {
public:
    explicit DesktopConnectivity(World& world) : tasks_(world) {}

    void initializeInternetMonitoring(const QString& configJson, const PluginReceiver& receiver) override;
    void startMonitoringInternetConnection() override;
    void stopMonitoringInternetConnection() override { tasks_.stop(monitorTask); }
    bool isInternetMonitoringInProgress() override { return tasks_.isRunning(monitorTask); }
    void retryForInternetConnection(const PluginReceiver& receiver) override {
        // Started without the monitor's name, so it is separate from the loop that the methods
        // above stop and query.
        tasks_.start({}, retry(receiver));
    }

private:
    static constexpr auto monitorTask = "monitor";

    // A missing or non-numeric setting reads as 0, which for the failure limit means that the
    // first failure is reported.
    int setting(const char* key) const { return asInt(member(config_, key)).value_or(0); }
    TaskOf<bool> poll();
    Task monitor();
    Task retry(PluginReceiver receiver);

    Json config_;
    PluginReceiver receiver_;
    TaskRunner tasks_;
};
