#pragma once

#include "engine/world.hpp"

enum class AdPosition { Top, Bottom };

class VXAdmobManager {
public:
    static VXAdmobManager& Instance() { return World::current().local<VXAdmobManager>(); }

    void ShowAdMobBanner(const QString& /*Placement*/, AdPosition /*postion*/) {}
    void DestroyBannerAd() {}
};
