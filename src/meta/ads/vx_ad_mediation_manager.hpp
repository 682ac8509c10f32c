#pragma once

#include "meta/ads/mediation/ad_mediation_manager.hpp"

/// The mediation with this game's two networks.
class VXAdMediationManager final : public VXPlugins::AdMediation::AdMediationManager {
public:
    /// To be called once the player's age is known, and again when it changes.
    static void Initialize(double currentAge);

private:
    void InitializeAdSdks() override;
};
