#pragma once

#include "engine/json.hpp"
#include "engine/world.hpp"
#include "platform/ads/ad_networks.hpp"

/// Shows one banner at a time. Banners do not pass through the mediation or its rules.
class VXAdmobManager : public QObject {
public:
    static VXAdmobManager& Instance() { return World::current().local<VXAdmobManager>(); }
    VXAdmobManager();

    /// Replaces the banner that is up. A name that "data/banners.json" lacks is taken for an ad unit's id.
    void ShowAdMobBanner(const QString& placement, AdPosition position);
    void DestroyBannerAd();

private:
    BannerSdk* sdk_ = World::current().service<BannerSdk>();
    Json settings_;
};
