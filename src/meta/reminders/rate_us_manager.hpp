#pragma once

#include "engine/world.hpp"

/// Counts sessions, and knows when to ask the player for a rating.
class RateUsManager {
public:
    /// The current `World`'s.
    static RateUsManager& instance() { return World::current().local<RateUsManager>(); }

    /// Raised at the end of a match when the offer is due.
    static Event<>& OnRateUsAvailable() { return World::current().local<Events>().available; }
    /// Raised by the back key while the popup is up.
    static Event<>& DeactiveRateUsPopup() { return World::current().local<Events>().deactivate; }

    int SessionCount() const { return prefs().getInt(prefskey_SessionCnt); }
    void IncreaseSessionCount(int count);
    void ResetCounts() { prefs().setInt(prefskey_SessionCnt, 0); }
    bool IsRateUsAvailable() const;

    bool IsRateUsDone() const { return prefs().getInt(prefskey_isRateUsDone) == 1; }
    void setRateUsDone() { prefs().setInt(prefskey_isRateUsDone, 1); }
    bool IsDontRateUs() const { return prefs().getInt(prefskey_isDontRateUs) == 1; }
    void setDontRateUs() { prefs().setInt(prefskey_isDontRateUs, 1); }

private:
    static constexpr auto prefskey_SessionCnt = "R_SessionCount";
    static constexpr auto prefskey_isRateUsDone = "R_Done";
    static constexpr auto prefskey_isDontRateUs = "R_Not";

    struct Events {
        Event<> available;
        Event<> deactivate;
    };
};
