#pragma once

#include "engine/scene/behaviour.hpp"

/// The account forms. The shipped menu shows the referral code and has none of the inputs: an absent input
/// counts as an empty one.
class UserAllDetails_Script : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, referalCodetext)
    SCENE_OPTIONAL_AS(QQuickItem, MobileInput, mobileInput)
    SCENE_OPTIONAL(QQuickItem, userDetailLoginIDInput)
    SCENE_OPTIONAL(QQuickItem, userDetailEmialIdInput)
    SCENE_OPTIONAL(QQuickItem, userDetailNewreistraionLoginIDInput)

public:
    /// Null outside the menu.
    static UserAllDetails_Script* Intance() { return World::current().find<UserAllDetails_Script>(); }

    void showReferalCode();
    /// Stores the mobile number, which the profile upload sends.
    Q_INVOKABLE void GetUserDetails();
    /// Stores what the form "login" or "register" holds, but never its password.
    Q_INVOKABLE void updateValues(const QString& formName);

private:
    void onStart() override { showReferalCode(); }
};
