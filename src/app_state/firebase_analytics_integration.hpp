#pragma once

#include "app_state/analytics_names.hpp"
#include "app_state/dice_type.hpp"
#include "engine/json.hpp"

#include <array>

/// The one door through which the game reports analytics events.
class FireBaseAnalyticsIntegration {
public:
    struct Parameter {
        QString name;
        QString value;
    };

    /// The free parameters of the extended form.
    struct Details {
        QString Parameter, Param_1, Param_2, Param_3, Param_4, Param_5, Param_6, Param_7, Param_8, Param_9,
            Param_10;
        int Currency_Id = 1;
    };

    /// The common form. An event or a parameter without a name is left out.
    static void LogFirebaseEvent(const QString& EventName, std::initializer_list<Parameter> parameters = {});
    /// The extended form: always fourteen keys, the match's prize and the wallet among them.
    static void LogEvent(const QString& Event, const Details& details);
    static void SendAnalyticEvent(const QString& EventName, const Json& _params = Json::object());
};

namespace analytics {

inline QString diceName(eDiceType type) {
    return "dice_" + nameOf(type).toLower();
}

} // namespace analytics
