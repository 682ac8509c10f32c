/*
 * Reports each SDK as disabled, whatever its kind or the age.
 */
#pragma once

namespace VXPlugins::AdMediation {

enum class AdSdk { ZAPR = 5 };

class AdMediationManager {
public:
    static bool IsSDkEnabled(AdSdk /*sdkEnum*/, double /*currentAge*/) { return false; }
};

} // namespace VXPlugins::AdMediation
