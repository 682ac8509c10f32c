/*
 * Polls the configured addresses in a loop and sends the receiver "true" or "false" after a round.
 * A single retry uses the same poll but answers at once, without the loop's tolerance for
 * failures.
 */
#include "platform/desktop/desktop_connectivity.hpp"

#include "engine/net/http.hpp"

void DesktopConnectivity::initializeInternetMonitoring(const QString& configJson,
                                                       const PluginReceiver& receiver) {
    config_ = parseJson(configJson).value_or(Json());
    receiver_ = receiver;
    startMonitoringInternetConnection();
}

void DesktopConnectivity::startMonitoringInternetConnection() {
    // Stopping first keeps a repeated start from running two loops side by side.
    tasks_.stop(monitorTask);
    tasks_.start(monitorTask, monitor());
}

TaskOf<bool> DesktopConnectivity::poll() {
    std::vector<const char*> keys{"inHouseFirstUrlToPing", "inHouseSecondUrlToPing"};
    // Added after the in-house addresses, so they are fetched only when those have failed.
    if (member(config_, "shouldAvoidGoogleCheck") != true)
        keys.insert(keys.end(), {"googleFirstUrlToPing", "googleSecondUrlToPing"});
    for (const char* key : keys) {
        const HttpRequest request{.url = asText(member(config_, key)).value_or(QString()),
                                  .timeout = Seconds(setting("timeOutInSec"))};
        const HttpResponse response = co_await fetch(request);
        const Json& invalid = member(config_, "invalidHttpCodes");
        // Status 0 counts as no answer. Any other status will do unless it is listed, so a 404
        // proves a connection if the list lacks it.
        if (response.status != 0 &&
            std::find(invalid.begin(), invalid.end(), response.status) == invalid.end())
            co_return true;
    }
    co_return false;
}

Task DesktopConnectivity::monitor() {
    for (int failures = 0;;) {
        const bool isReachable = co_await poll();
        failures = isReachable ? 0 : failures + 1;
        // With a limit of 2, the first two failures stay silent and the third sends "false", as
        // does each one after it until a success resets the count.
        if (isReachable || failures > setting("internetNotReachableCount"))
            PluginMessages::send(receiver_, isReachable ? "true" : "false");
        const Seconds interval(
            setting(isReachable ? "updateIntervalInSec" : "updateIntervalInSecIfNotReachable"));
        co_await waitRealTime(interval);
    }
}

Task DesktopConnectivity::retry(PluginReceiver receiver) {
    const bool isReachable = co_await poll();
    PluginMessages::send(receiver, isReachable ? "true" : "false");
}
