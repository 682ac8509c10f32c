/*
 * Keeps the session count in the preferences; once the player has rated or refused for good, it
 * stops growing and the offer stays off.
 */
#include "meta/reminders/rate_us_manager.hpp"

#include "meta/ads/vx_ad_support_manager.hpp"

void RateUsManager::IncreaseSessionCount(int count) {
    if (!IsRateUsDone() && !IsDontRateUs())
        prefs().setInt(prefskey_SessionCnt, SessionCount() + count);
}

bool RateUsManager::IsRateUsAvailable() const {
    return !IsRateUsDone() && !IsDontRateUs() &&
           SessionCount() >= VXAdSupportManager::state().RATE_US_SESSION_COUNT;
}
