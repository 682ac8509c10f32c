/*
 * Decides what a player must pass before the menu is free: age and agreement first, then guest
 * play or the login screen. `passGates` runs on waking, and if it opens the agreement,
 * `closeAgreement` later picks up the first run.
 */
#include "app/gates/age_gate_manager.hpp"
#include "app/gates/agrement_script.hpp"
#include "app/menu/event_manage.hpp"
#include "app/profile/fb_holder.hpp"
#include "app_state/game_controler.hpp"
#include "app_state/log_handller.hpp"
#include "app_state/pref_keys.hpp"
#include "meta/ads/vx_ad_mediation_manager.hpp"

using AgeGate::AgeGateManager;

bool FBholder::IsMinor() {
    return AgeGateManager::isMinor();
}

void FBholder::passGates() {
    const double age = AgeGateManager::Age();
    // Either one missing is enough: a known age with no stored agreement still opens the gate, and
    // the ad setup below is not reached.
    if (age == AgeGateManager::unknownAge || prefs().getInt(pref::Agreement) != 1) {
        setActive(EventManage::SharedInstance()->AgeGateCanvas, true);
        return ShowAgreement(false);
    }
    AgeGateManager::adoptRemoteLegalAge();
    VXAdMediationManager::Initialize(age);
    if (AgeGateManager::mayAskPermissions() && !AgeGateManager::wasPermissionAsked())
        AgeGateManager::askPermissions([age](bool isGranted) {
            LogHandller::printErrorText(QString("User result ") + (isGranted ? "True" : "False"));
            LogHandller::printErrorText("User Age is " + QString::number(age));
        });
}

void FBholder::ShowAgreement(bool isinfo) {
    AgrementScript::instance()->ShowAgreement(isinfo);
    appState().gameStates = GameStates::AGREEMENT;
}

void FBholder::closeAgreement() {
    setActive(Agreementscreen, false);
    prefs().setInt(pref::Agreement, 1);
    // Must precede `beginFirstRun`, which gives up while the state is `AGREEMENT`.
    appState().gameStates = GameStates::MAINMENU;
    EventManage::SharedInstance()->updateLikeButton();
    if (prefs().getInt(pref::FirstTime) == 0 && !IsMinor() && !IsLoggedIn())
        startSocialSdk();
    beginFirstRun();
}

void FBholder::beginFirstRun() {
    if (prefs().getInt(pref::FirstTime) != 0 || appState().gameStates == GameStates::AGREEMENT)
        return;
    // Minors are never offered the social login; they go straight on as guests.
    IsMinor() ? playAsGuest() : setActive(fbLoginScreen, true);
}
