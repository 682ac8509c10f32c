#include "app/profile/user_all_details_script.hpp"

#include "app/app_keys.hpp"
#include "app/profile/player_names.hpp"
#include "match/app_state/game_controler.hpp"

namespace {

bool storeInput(const char* key, const QQuickItem* input) {
    const bool isFilled = input && !textOf(input).isEmpty();
    if (isFilled)
        prefs().setString(key, textOf(input));
    return isFilled;
}

} // namespace

void UserAllDetails_Script::showReferalCode() {
    const int code = appState().ReferalCode;
    setText(referalCodetext, code == 0 ? QString() : QString::number(code));
}

void UserAllDetails_Script::GetUserDetails() {
    storeInput(pref::MobileNo, MobileInput);
}

void UserAllDetails_Script::updateValues(const QString& formName) {
    if (formName == "login") {
        storeInput(pref::emailId, userDetailLoginIDInput);
    } else if (formName == "register") {
        if (!storeInput(pref::fbname, userDetailNewreistraionLoginIDInput))
            prefs().setString(pref::fbname, newGuestName());
        storeInput(pref::emailId, userDetailEmialIdInput);
    }
}
