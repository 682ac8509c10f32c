/*
 * Moves text from the account forms' inputs to two places: the public fields, which hold the last
 * copy taken, and the preferences. An empty or absent input is treated differently on the two
 * paths: copying clears the field, whereas storing skips the input and keeps the earlier
 * preference.
 */
#include "app/profile/user_all_details_script.hpp"

#include "app_state/game_controler.hpp"
#include "app_state/player_names.hpp"
#include "app_state/pref_keys.hpp"

namespace {

QString typedInto(const QQuickItem* input) {
    return input ? textOf(input) : QString();
}

// The result tells whether anything was stored, which lets `updateValues` fall back to a guest
// name.
bool storeInput(const char* key, const QQuickItem* input) {
    const bool isFilled = !typedInto(input).isEmpty();
    if (isFilled)
        prefs().setString(key, textOf(input));
    return isFilled;
}

} // namespace

// A code of 0 counts as none and shows as an empty text; 4711 shows as "4711".
void UserAllDetails_Script::showReferalCode() {
    const int code = appState().ReferalCode;
    setText(referalCodetext, code == 0 ? QString() : QString::number(code));
}

void UserAllDetails_Script::GetUserDetails() {
    MobileNo = typedInto(MobileInput);
    PanNo = typedInto(PanInput);
    AadharNo = typedInto(AadharInput);
    Address = typedInto(AddressInput);
    AccountNo = typedInto(AccountInput);
    storeInput(pref::MobileNo, MobileInput);
}

// One pair of inputs feeds both the log-in and the registration fields, so the two pairs are equal
// after this call.
void UserAllDetails_Script::LoginScreenGetUserDetails() {
    userDetailLoginID = userDetailNewreistraionLoginID = typedInto(userDetailLoginIDInput);
    userDetailPassword = userDetailNewreistraionPassword = typedInto(userDetailPasswordInput);
    userDetailEmialId = typedInto(userDetailEmialIdInput);
}

void UserAllDetails_Script::ForgetPasswordGetEmailDetails() {
    ForgotPasswordPannalEmail = typedInto(ForgotPasswordPannalEmailInpute);
}

void UserAllDetails_Script::EnterInRefrealcode() {
    referalCode = typedInto(referalCodeInpute);
}

void UserAllDetails_Script::InappScreenEnterValue() {
    InappScreenEnterAmountValue = typedInto(InappScreenEnterAmountInpute);
}

void UserAllDetails_Script::updateValues(const QString& formName) {
    // Both forms write `pref::emailId`, "login" from its ID input and "register" from its e-mail
    // input. Any other form name stores nothing.
    if (formName == "login") {
        storeInput(pref::emailId, userDetailLoginIDInput);
    } else if (formName == "register") {
        // An empty name input replaces even a name that was stored earlier.
        if (!storeInput(pref::fbname, userDetailNewreistraionLoginIDInput))
            prefs().setString(pref::fbname, newGuestName());
        storeInput(pref::emailId, userDetailEmialIdInput);
    }
}
