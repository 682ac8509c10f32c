/*
 * Turns event parameters into JSON text without their null members and hands it, with or without
 * an event name, to the Android analytics plugin.
 */
#include "vxplugins/core/analytics/vx_firebase_manager.hpp"

#include "platform/plugin/analytics_plugin.hpp"
#include "vxplugins/core/native/android_native_manager.hpp"
#include "vxplugins/core/util/json_helper.hpp"

namespace VXPlugins {

namespace {

QString parametersText(const Json& eventValues, const QString& nameKind) {
    // The members are erased from a copy because the loop is walking `eventValues`:
    // {"a":1,"b":null} comes out as {"a":1}.
    Json present = eventValues;
    for (const auto& [name, value] : eventValues.items())
        if (value.is_null())
            present.erase(name);
    const QString json = JsonHelper::SerializeObject(present);
    // An empty text is only logged and still returned, so the event goes out either way.
    if (json.isEmpty())
        VXPluginsLogs::Log(
            "VXFirebaseManager.LogFirebaseAnalyticEvent()->>eventValue dict is null or empty, sending only " +
            nameKind + " Name to Firebase");
    return json;
}

} // namespace

void VXFirebaseManager::LogFirebaseAnalyticEvent(const QString& eventName, const Json& eventValues) {
    Utilities::AndroidNativeManager::CallStatic(&AnalyticsPlugin::logFirebaseEvent, eventName,
                                                parametersText(eventValues, "event"));
}

void VXFirebaseManager::LogFirebaseCampaignEvent(const Json& eventValues) {
    // A campaign goes out twice, first as an ordinary event under this fixed name.
    LogFirebaseAnalyticEvent("Campaign_Event", eventValues);
    Utilities::AndroidNativeManager::CallStatic(&AnalyticsPlugin::logFirebaseCampaignEvent,
                                                parametersText(eventValues, "Campaign"));
}

} // namespace VXPlugins
