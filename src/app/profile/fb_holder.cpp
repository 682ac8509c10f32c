/*
 * Runs the player's profile in the menu, from the first-run choice to editing name, country and
 * picture. The stored preferences are the source: handlers write there first, and `UpdateName` and
 * `UpdatePic` bring the screen in line. Waking settles a half-finished sign-in and passes the
 * gates; starting then opens the first-run step, loads the picture and resumes a sign-out.
 * `gameStates` is moved along with the screens, and other steps, such as `beginFirstRun`, depend
 * on it.
 */
#include "app/profile/fb_holder.hpp"

#include "app/menu/event_manage.hpp"
#include "app/menu/scroll_position.hpp"
#include "app/profile/dropdown_manager.hpp"
#include "app_state/avatars.hpp"
#include "app_state/countries.hpp"
#include "app_state/firebase_analytics_integration.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/player_names.hpp"
#include "app_state/pref_keys.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "rest/identity_change.hpp"
#include "rest/rest_events.hpp"
#include "rest/web_services.hpp"

namespace {

void makeNameIfNone() {
    if (prefs().getString(pref::fbname).isEmpty())
        prefs().setString(pref::fbname, newGuestName());
}

} // namespace

void FBholder::onWake() {
    RestEvents::instance().signInLapsed.subscribe(this, [this] { askToSignInAgain(); });
    // Has to come before the gates and `UpdateName`, so that they read the preferences after the
    // undo.
    if (identity::isSigningIn()) // The last run ended in the middle of it.
        identity::undoSignIn();
    passGates();
    UpdateName();
    showPicture(appState().userProfielPic);
    setSprite(DropdownManager::SharedInstance()->country_picture, appState().userCountryPic);
}

void FBholder::onStart() {
    // Does nothing while the agreement is open; `closeAgreement` calls it again.
    beginFirstRun();
    refreshPicture();
    WebServices::SharedInstance()->resumeSignOut();
}

void FBholder::refreshPicture() {
    // Minors and players without a connection get the avatar straight away. For the others the
    // picture follows from `SetInit`, once the social network is ready.
    IsMinor() || !WebServices::IfInternetIsConnected() ? UpdatePic() : startSocialSdk();
}

void FBholder::UpdateName() {
    const QString name = prefs().getString(pref::fbname);
    setText(txtname, name);
    if (isShowing(updateProfileScreen))
        setText(NameInput, name);
}

void FBholder::UpdatePic() {
    showPicture(avatarSprite(storedAvatar()));
    DropdownManager::SharedInstance()->UpdateCountry();
}

void FBholder::updateUserProfilePicture() {
    showPicture(appState().userProfielPic);
}

void FBholder::showPicture(const QString& sprite) {
    // The app state and both sprites change together, so `updateUserProfilePicture` can redraw
    // from the app state alone.
    appState().userProfielPic = sprite;
    setSprite(profile_picture, sprite);
    setSprite(profile_pics, sprite);
}

void FBholder::GetGender() {
    prefs().setString(pref::gender, genderOf(storedAvatar()));
}

void FBholder::nameEdit() {
    EventManage::click();
    NameInput->forceActiveFocus();
}

void FBholder::playAsGuest() {
    // A minor gets here from `beginFirstRun` without a tap, so there is no click to play.
    if (!IsMinor())
        EventManage::click();
    appState().isLoginWithFacebook = false;
    // Somebody who was asked to sign in again still holds the social account.
    if (!prefs().getString(pref::fbemail).isEmpty()) {
        identity::beginSignOut();
        showSignedOut();
        WebServices::SharedInstance()->resumeSignOut();
    }
    // Comes after the sign-out, so a name that is missing by then is replaced before the profile
    // opens.
    makeNameIfNone();
    prefs().save();
    setActive(fbLoginScreen, false);
    openProfileScreen();
    FireBaseAnalyticsIntegration::LogFirebaseEvent(
        analytics::Login,
        {{analytics::User_Tap, analytics::Custom}, {analytics::Screen, analytics::New_Profile}});
}

void FBholder::ShowProfileScreenforUpdate() {
    VXAdmobManager::Instance().DestroyBannerAd();
    EventManage::click();
    openProfileScreen();
    // Puts the avatar back for minors, and for players who are neither logged in nor marked as
    // social players. Others keep the picture they have.
    if (IsMinor() || (!IsLoggedIn() && prefs().getInt(pref::isLoginWithFacebook) != 1))
        UpdatePic();
}

void FBholder::openProfileScreen() {
    setActive(updateProfileScreen, true);
    showCountryList(false);
    scrollToTop(profileScrollRect);
    appState().gameStates = GameStates::UPDATE_PROFILE_SCREEN;
    UpdateName();
    DropdownManager::SharedInstance()->UpdateCountry();
    showSocialButtons();
}

void FBholder::showSocialButtons() {
    setActive(btnlogin, !IsMinor() && !IsLoggedIn());
    setActive(btnlogout, !IsMinor() && IsLoggedIn());
}

void FBholder::showCountryList(bool isShow) {
    setActive(FirstPopup, !isShow);
    setActive(SecondPopup, isShow);
}

void FBholder::firstContinueClick() {
    EventManage::click();
    showCountryList(false);
}

void FBholder::continueClick() {
    EventManage::click();
    // Leaving the field empty keeps the stored name, or a new guest name if there was none; typed
    // text replaces either.
    makeNameIfNone();
    if (const QString typed = textOf(NameInput); !typed.isEmpty())
        prefs().setString(pref::fbname, typed);
    // Marks the first run as done, so `beginFirstRun` returns early from now on.
    prefs().setInt(pref::FirstTime, 1);
    prefs().save();

    appState().gameStates = GameStates::MAINMENU;
    setActive(updateProfileScreen, false);
    setActive(staticScreen, false);
    // Confirms the stored country as if its row had been tapped, which also closes the list and
    // refreshes the flag.
    DropdownManager::SharedInstance()->ClickOnCountry(storedCountry());
    UpdateName();
    // A sign-in uploads the profile by itself, once it has the right account.
    if (WebServices::IfInternetIsConnected() && !identity::isSigningIn())
        uploadUserData();
    RemoveBadWordsOne();
}

void FBholder::RemoveBadWordsOne() {
    setText(NameInput, withoutBadWords(textOf(NameInput), appState().badWordsData));
}

void FBholder::uploadUserData() {
    WebServices::SharedInstance()->CallRegister(false);
}

void FBholder::ShowStaticScreen() {
    if (appState().gameStates == GameStates::MAINMENU)
        EventManage::logTap(analytics::Profile);
    EventManage::click();
    refreshPicture();
    VXAdmobManager::Instance().ShowAdMobBanner("Banner_Statistics", AdPosition::Bottom);
    setActive(staticScreen, true);
    appState().gameStates = GameStates::STATIC_SCREEN;
}

void FBholder::ShowReward() {
    // The two screens are tested when the 2 seconds are over, not when the call is made.
    invoke("ShowReward", 2s, [this] {
        if (!isShowing(fbLoginScreen) && !isShowing(updateProfileScreen))
            EventManage::SharedInstance()->showDailyRewards(true);
    });
}
