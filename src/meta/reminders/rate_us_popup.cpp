/*
 * Hides the dialog on an answer and records it: a rating or a refusal is final, "Not now" only
 * restarts the count.
 */
#include "meta/reminders/rate_us_popup.hpp"

#include "app_state/game_controler.hpp"
#include "meta/menu_popups.hpp"
#include "meta/reminders/rate_us_manager.hpp"
#include "platform/system/url_opener.hpp"

void RateUsPopup::SureBtnClicked() {
    // Offline, the dialog stays open and nothing is recorded.
    if (!isOnlineOrComplain())
        return;
    setActive(dialog, false);
    urlOpener().open(appState().PlayStoreLink);
    RateUsManager::instance().setRateUsDone();
}

void RateUsPopup::NotNowBtnClicked() {
    setActive(dialog, false);
    RateUsManager::instance().ResetCounts();
}

void RateUsPopup::DontBtnClicked() {
    setActive(dialog, false);
    RateUsManager::instance().setDontRateUs();
}

void RateUsPopup::BackKeyClicked() {
    RateUsManager::DeactiveRateUsPopup()();
}
