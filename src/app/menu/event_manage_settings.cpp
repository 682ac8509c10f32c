/*
 * Drives the settings screen and the pages around it: sign-in, sound, music, language, rules,
 * credits and the agreement. Sound, music and language changes go to appState() first and then to
 * the preferences, after which the visible controls are refreshed from appState(). SetLanguage is
 * shared by the language choice and the opening of the settings, so texts are renewed in both
 * cases.
 */
#include "app/menu/event_manage.hpp"
#include "app/menu/scroll_position.hpp"
#include "app/profile/fb_holder.hpp"
#include "app_state/analytics_names.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/pref_keys.hpp"
#include "meta/ads/vx_admob_manager.hpp"
#include "meta/game_services/google_play_integration.hpp"
#include "online/lobby/online_entry.hpp"
#include "texts/menu.hpp"

void EventManage::showSettingScreen() {
    logTap(analytics::Settings);
    buttonClick();
    // Also renews the version text and the friends' limits before the screen appears.
    SetLanguage();
    isMsg = isrule = false;
    setActive(SettingScreen, true);
    setActive(btngpgsignout, GooglePlayIntegration::SharedInstance()->isValidorNot());
}

void EventManage::hideSettingScreen() {
    buttonClick();
    setActive(SettingScreen, false);
    appState().gameStates = GameStates::MAINMENU;
}

void EventManage::showSignOutButton() {
    setActive(btngpgsignout, true);
}

void EventManage::gpgSignInOut() {
    buttonClick();
    // A player who is signed in already stays so; signing out has its own method.
    if (GooglePlayIntegration::SharedInstance()->isValidorNot())
        return;
    prefs().setInt(pref::forcecancel, 0);
    GooglePlayIntegration::SharedInstance()->login();
}

void EventManage::gpgSignOut() {
    buttonClick();
    GooglePlayIntegration::SharedInstance()->logout();
    setActive(btngpgsignout, false);
}

void EventManage::handleSoundButton() {
    // Flipped before buttonClick, so the click is made under the new setting.
    appState().isSoundOn = !appState().isSoundOn;
    buttonClick();
    prefs().setInt(pref::sound, appState().isSoundOn);
    updateAudioStates();
}

void EventManage::handleMusicButtton() {
    appState().isMusicOn = !appState().isMusicOn;
    buttonClick();
    prefs().setInt(pref::music, appState().isMusicOn);
    updateAudioStates();
    // updateAudioStates can stop the music but never starts it, so switching it on has to play it
    // here.
    if (appState().isMusicOn)
        bgSound->play();
}

void EventManage::updateAudioStates() {
    for (QQuickItem* toggle : soundImage)
        setChecked(toggle, appState().isSoundOn);
    for (QQuickItem* toggle : musicImage)
        setChecked(toggle, appState().isMusicOn);
    if (!appState().isMusicOn)
        bgSound->stop();
}

void EventManage::chooseLanguage(bool isEnglish) {
    buttonClick();
    appState().isEnglishLanguage = isEnglish;
    SetLanguage();
}

void EventManage::SetLanguage() {
    // The text file has to be switched first: the stored language and the localised version text
    // are both read from the result.
    appState().SetLanguageTextFile();
    prefs().setString(pref::Language, world().texts().language());
    showVersion();
    onlineEntry().showFriendsLimits();
}

void EventManage::showVersion() {
    showText(txtversion, localised(textkey::txtversion) + " " + world().options().appVersion);
}

void EventManage::ShowRules() {
    buttonClick();
    // isMsg and isrule are kept from being set together; HideRules clears isrule again.
    isMsg = false;
    isrule = true;
    VXAdmobManager::Instance().ShowAdMobBanner("Banner_RulesScreen", AdPosition::Top);
    setActive(RulesScreen, true);
    scrollToTop(rulesScrollRect);
}

void EventManage::HideRules() {
    buttonClick();
    isrule = false;
    VXAdmobManager::Instance().DestroyBannerAd();
    setActive(RulesScreen, false);
    appState().gameStates = GameStates::MAINMENU;
}

void EventManage::ShowCreditScreen() {
    setActive(CreditScreen, true);
}

void EventManage::HideCreditScreen() {
    buttonClick();
    setActive(CreditScreen, false);
}

void EventManage::ShowAboutUs() {
    buttonClick();
    // Only a tap made from the main menu is logged; the agreement opens in any state.
    if (appState().gameStates == GameStates::MAINMENU)
        logTap(analytics::Info);
    FBholder::SharedInstance()->ShowAgreement(true);
}
