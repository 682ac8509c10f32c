#pragma once

#include "engine/localisation.hpp"
#include "engine/scene/behaviour.hpp"

/// The agreement of the first run, which is also the menu's information screen, with its four documents.
class AgrementScript : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, toggleCheck)
    SCENE_REF(QQuickItem, btnaccept)
    SCENE_REF_AS(QQuickItem, IntialContainer, intialContainer)
    SCENE_REF_AS(QQuickItem, InfoCantainer, infoCantainer)
    /// Shows the document that its property "document" names.
    SCENE_REF(QQuickItem, documentScreen)

public:
    /// Null outside the menu.
    static AgrementScript* instance() { return World::current().find<AgrementScript>(); }

    void ShowAgreement(bool asInfo);
    Q_INVOKABLE void checkToggle();
    Q_INVOKABLE void acceptAgreement();
    void backFromInfo();

    Q_INVOKABLE void showEULAScreen();
    Q_INVOKABLE void showT_CScreen();
    Q_INVOKABLE void showP_CScreen();
    Q_INVOKABLE void showDisclaimerScreen();
    Q_INVOKABLE void closeConditionsScreen();
    void AgreementBackClick();

    // The pages on the web: the publisher's two, then the licensor's.
    Q_INVOKABLE void privacyPolicy();
    Q_INVOKABLE void termsConditions();
    Q_INVOKABLE void termsUSe();
    Q_INVOKABLE void BRPrivacyPolicy();

    bool isInfo = false;

private:
    void onStart() override;
    void showDocument(TextKey document, const char* analyticsName);
    void setAccepting(bool isTicked);
};
