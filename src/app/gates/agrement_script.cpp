/*
 * Runs one screen in two roles, told apart by isInfo. As the agreement, its tick enables the
 * accept button, and accepting starts the ads and leaves the closing to FBholder. As the
 * information screen, it closes through backFromInfo, which returns the state to MAINMENU. Both
 * roles share the document screen, and isagreementotherScreenActive is true from opening a
 * document until AgreementBackClick. The web pages are left to EventManage.
 */
#include "app/gates/agrement_script.hpp"

#include "app/gates/age_gate_manager.hpp"
#include "app/menu/event_manage.hpp"
#include "app/profile/fb_holder.hpp"
#include "app_state/firebase_analytics_integration.hpp"
#include "app_state/game_controler.hpp"
#include "meta/ads/vx_ad_mediation_manager.hpp"
#include "texts/legal.hpp"

void AgrementScript::onStart() {
    setAccepting(false);
    // The first launch is logged only for the agreement; isInfo has to be set by then for the
    // information screen to stay out of the count.
    if (!isInfo)
        FireBaseAnalyticsIntegration::LogEvent(analytics::firstLaunch,
                                               {.Parameter = analytics::firstLaunch, .Param_10 = "source"});
}

void AgrementScript::ShowAgreement(bool asInfo) {
    isInfo = asInfo;
    setActive(item(), true);
    setActive(InfoCantainer, isInfo);
    setActive(IntialContainer, !isInfo);
}

void AgrementScript::checkToggle() {
    EventManage::click();
    // The tick's present state is read from the item itself, so there is no second copy to keep in
    // step.
    setAccepting(!isChecked(toggleCheck));
}

// The tick and the button change here together, so that accepting stays impossible without the
// tick.
void AgrementScript::setAccepting(bool isTicked) {
    setChecked(toggleCheck, isTicked);
    btnaccept->setEnabled(isTicked);
}

void AgrementScript::acceptAgreement() {
    // The age comes from the preferences, and is -1 if none has been given.
    VXAdMediationManager::Initialize(AgeGate::AgeGateManager::Age());
    FireBaseAnalyticsIntegration::SendAnalyticEvent(analytics::Legal_Agreement);
    EventManage::click();
    if (FBholder* profile = FBholder::SharedInstance())
        profile->closeAgreement();
}

void AgrementScript::backFromInfo() {
    setActive(item(), false);
    isInfo = false;
    appState().gameStates = GameStates::MAINMENU;
}

void AgrementScript::showEULAScreen() {
    showDocument(textkey::legalLicence, analytics::EULA);
}

void AgrementScript::showT_CScreen() {
    showDocument(textkey::legalTerms, analytics::TC);
}

void AgrementScript::showP_CScreen() {
    showDocument(textkey::legalPrivacy, analytics::Privacy_Policy);
}

void AgrementScript::showDisclaimerScreen() {
    showDocument(textkey::legalDisclaimer, nullptr);
}

// A null analyticsName skips the logging, as for the disclaimer.
void AgrementScript::showDocument(TextKey document, const char* analyticsName) {
    if (analyticsName)
        FireBaseAnalyticsIntegration::LogEvent(analytics::Legal_Agreement, {.Parameter = analyticsName});
    EventManage::click();
    appState().isagreementotherScreenActive = true;
    // The document is named before the screen shows, so that the previous one does not appear
    // first.
    setItemProperty(documentScreen, "document", QString(document.name));
    setActive(documentScreen, true);
}

void AgrementScript::closeConditionsScreen() {
    EventManage::click();
    AgreementBackClick();
}

// Closes the document without the click sound, which closeConditionsScreen adds for its button.
void AgrementScript::AgreementBackClick() {
    appState().isagreementotherScreenActive = false;
    setActive(documentScreen, false);
}

void AgrementScript::privacyPolicy() {
    EventManage::SharedInstance()->showPrivacyterms();
}

void AgrementScript::termsConditions() {
    EventManage::SharedInstance()->showtermsConditions();
}

void AgrementScript::termsUSe() {
    EventManage::SharedInstance()->showtermsofUse();
}

void AgrementScript::BRPrivacyPolicy() {
    EventManage::SharedInstance()->showBRPrivacy();
}
