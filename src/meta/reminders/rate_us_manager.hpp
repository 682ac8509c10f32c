#pragma once

#include "engine/world.hpp"

class RateUsManager {
public:
    static Event<>& OnRateUsAvailable() { return World::current().local<Events>().available; }
    static Event<>& DeactiveRateUsPopup() { return World::current().local<Events>().deactivate; }

    void IncreaseSessionCount(int /*count*/) {}
    bool IsRateUsAvailable() const { return false; }
    void ResetCounts() {}

    bool isRateUSActive = false;

private:
    struct Events {
        Event<> available;
        Event<> deactivate;
    };
};
