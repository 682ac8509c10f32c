#pragma once

#include "engine/json.hpp"

namespace VXPlugins {

class VXFirebaseManager {
public:
    static void LogFirebaseAnalyticEvent(const QString& /*eventName*/, const Json& /*parameters*/) {}
};

} // namespace VXPlugins
