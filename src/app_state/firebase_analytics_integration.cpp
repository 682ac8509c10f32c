/*
 * Gathers an event's parameters into a JSON object and hands it to the Firebase plugin. Both the
 * short and the extended form end in SendAnalyticEvent, which passes name and object on as they
 * are.
 */
#include "app_state/firebase_analytics_integration.hpp"

#include "app_state/game_controler.hpp"
#include "vxplugins/core/analytics/vx_firebase_manager.hpp"

void FireBaseAnalyticsIntegration::LogFirebaseEvent(const QString& EventName,
                                                    std::initializer_list<Parameter> parameters) {
    if (EventName.isEmpty())
        return;
    Json map = Json::object();
    // When two parameters share a name, the later value replaces the earlier.
    for (const auto& [name, value] : parameters)
        if (!name.isEmpty())
            map[name.toStdString()] = value;
    SendAnalyticEvent(EventName, map);
}

void FireBaseAnalyticsIntegration::LogEvent(const QString& Event, const Details& details) {
    Json map = Json::object();
    map["Parameter"] = details.Parameter;
    // Raised before each use, so the keys run from Param_1 to Param_10 in the order of the list
    // below.
    int number = 0;
    for (const QString& value :
         {details.Param_1, details.Param_2, details.Param_3, details.Param_4, details.Param_5,
          details.Param_6, details.Param_7, details.Param_8, details.Param_9, details.Param_10})
        map["Param_" + std::to_string(++number)] = value;
    map["Currency_Id"] = std::to_string(details.Currency_Id);
    // Needs the app state, so this form throws before the splash has made it.
    map["Currency_Value"] = std::to_string(appState().currentWiningPrice);
    map["Account_Balance"] = std::to_string(appState().TotalCoins);
    SendAnalyticEvent(Event, map);
}

void FireBaseAnalyticsIntegration::SendAnalyticEvent(const QString& EventName, const Json& _params) {
    VXPlugins::VXFirebaseManager::LogFirebaseAnalyticEvent(EventName, _params);
}
