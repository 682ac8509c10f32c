#pragma once

#include "engine/scene/behaviour.hpp"

/// The account forms. The shipped menu shows the referral code and has none of the inputs: an absent input
/// counts as an empty one.
class UserAllDetails_Script : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, referalCodetext)
    SCENE_OPTIONAL_AS(QQuickItem, MobileInput, mobileInput)
    SCENE_OPTIONAL_AS(QQuickItem, PanInput, panInput)
    SCENE_OPTIONAL_AS(QQuickItem, AadharInput, aadharInput)
    SCENE_OPTIONAL_AS(QQuickItem, AddressInput, addressInput)
    SCENE_OPTIONAL_AS(QQuickItem, AccountInput, accountInput)
    SCENE_OPTIONAL(QQuickItem, referalCodeInpute)
    SCENE_OPTIONAL_AS(QQuickItem, InappScreenEnterAmountInpute, inappScreenEnterAmountInpute)
    SCENE_OPTIONAL_AS(QQuickItem, ForgotPasswordPannalEmailInpute, forgotPasswordPannalEmailInpute)
    SCENE_OPTIONAL(QQuickItem, userDetailLoginIDInput)
    SCENE_OPTIONAL(QQuickItem, userDetailPasswordInput)
    SCENE_OPTIONAL(QQuickItem, userDetailEmialIdInput)
    SCENE_OPTIONAL(QQuickItem, userDetailNewreistraionLoginIDInput)

public:
    /// Null outside the menu.
    static UserAllDetails_Script* Intance() { return World::current().find<UserAllDetails_Script>(); }

    void showReferalCode();
    // Each of these copies the inputs of its form into the fields below.
    /// Also stores the mobile number, which the profile upload sends.
    Q_INVOKABLE void GetUserDetails();
    Q_INVOKABLE void LoginScreenGetUserDetails();
    Q_INVOKABLE void ForgetPasswordGetEmailDetails();
    Q_INVOKABLE void EnterInRefrealcode();
    Q_INVOKABLE void InappScreenEnterValue();
    /// Stores what the form "login" or "register" holds, but never its password.
    Q_INVOKABLE void updateValues(const QString& formName);

    QString MobileNo, PanNo, AadharNo, Address, AccountNo;
    QString userDetailLoginID, userDetailPassword, userDetailEmialId;
    QString userDetailNewreistraionLoginID, userDetailNewreistraionPassword;
    QString ForgotPasswordPannalEmail, referalCode, InappScreenEnterAmountValue;

private:
    void onStart() override { showReferalCode(); }
};
