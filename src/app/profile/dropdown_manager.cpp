/*
 * Keeps the stored country, the name on show and the flag sprites in step. Opening the list and
 * picking a row both end in `UpdateCountry`, which reads the stored country back and spreads it to
 * the app state and both pictures.
 */
#include "app/profile/dropdown_manager.hpp"

#include "app/menu/event_manage.hpp"
#include "app/menu/scroll_position.hpp"
#include "app/profile/fb_holder.hpp"
#include "app_state/countries.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "texts/profile.hpp"

void DropdownManager::ActivateDropDown() {
    EventManage::click();
    // The rows are filled once; later openings keep them and the scroll position.
    if (flags_.isEmpty()) {
        flags_ = allCountries();
        emit flagsChanged();
        scrollToTop(countryScrollRect);
    }
    FBholder::SharedInstance()->showCountryList(true);
    UpdateCountry();
}

void DropdownManager::ClickOnCountry(const QString& c_name) {
    EventManage::click();
    prefs().setString(pref::countryName, c_name);
    showName(c_name);
    FBholder::SharedInstance()->showCountryList(false);
    // The name changes at once, the flag 100 ms later.
    invoke("UpdateCountry", 100ms, [this] { UpdateCountry(); });
}

void DropdownManager::UpdateCountry() {
    // A country that is stored already, as an adopted account's is, stands.
    const QString country = storedCountry();
    prefs().setString(pref::countryName, country);
    prefs().setInt(pref::FirstTimeCountry, 1);
    showName(country);
    appState().userCountryPic = flagOf(country);
    setSprite(country_picture, appState().userCountryPic);
    setSprite(c_image, appState().userCountryPic);
}

void DropdownManager::showName(const QString& country) {
    // Only the label shows the prompt; `countryName_` keeps the `noCountry` value itself.
    showText(txtcounterName, country == noCountry ? localised(textkey::selectYourCountry) : country);
    countryName_ = country;
    emit countryChanged();
}
