#include "meta/reminders/rate_us_popup.hpp"

#include "match/app_state/game_controler.hpp"
#include "meta/menu_popups.hpp"
#include "meta/reminders/rate_us_manager.hpp"
#include "platform/system/url_opener.hpp"

void RateUsPopup::SureBtnClicked() {
    if (!isOnlineOrComplain())
        return;
    setActive(dialog, false);
    urlOpener().open(appState().PlayStoreLink);
    appState().RateUsPopupManager()->setRateUsDone();
}

void RateUsPopup::NotNowBtnClicked() {
    setActive(dialog, false);
    appState().RateUsPopupManager()->ResetCounts();
}

void RateUsPopup::DontBtnClicked() {
    setActive(dialog, false);
    appState().RateUsPopupManager()->setDontRateUs();
}

void RateUsPopup::BackKeyClicked() {
    RateUsManager::DeactiveRateUsPopup()();
}
