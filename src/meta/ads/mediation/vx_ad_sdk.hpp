#pragma once

#include "engine/scene/behaviour.hpp"

namespace VXPlugins::AdMediation {

/// The adapter of one ad network. It reports the outcome of a show to `AdMediationManager`.
class VXAdSDK : public Behaviour {
    Q_OBJECT

public:
    virtual void PreloadVideoAd(const QString& placement) = 0;
    virtual void ShowVideoAd(const QString& placement) = 0;
    virtual void PreloadInterstitialAds(const QString& placement) = 0;
    virtual void ShowInterstitialAds(const QString& placement) = 0;
    virtual bool IsRewardVideoAvailable(const QString& placement) = 0;
    virtual bool IsInterstitialAvailable(const QString& placement) = 0;
};

} // namespace VXPlugins::AdMediation
