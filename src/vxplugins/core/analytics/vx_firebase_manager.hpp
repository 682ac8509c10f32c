#pragma once

#include "engine/json.hpp"

namespace VXPlugins {

/// The relay through which the game's analytics events reach the Android plugin.
class VXFirebaseManager {
public:
    /// `eventValues` is an object, or null for an event without parameters. Null members are left out.
    static void LogFirebaseAnalyticEvent(const QString& eventName, const Json& eventValues);
    static void LogFirebaseCampaignEvent(const Json& eventValues);
};

} // namespace VXPlugins
