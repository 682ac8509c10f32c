#pragma once

#include "engine/scene/behaviour.hpp"

// Small behaviours that any scene may attach to an object to liven it up.

/// Shows a highlight while one of two buttons is held down.
class Buttoneffect : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, selectedButton)
    SCENE_OPTIONAL(QQuickItem, btngetcoin)
    SCENE_OPTIONAL(QQuickItem, btngift)

private slots:
    void followButton() { setActive(selectedButton, sender()->property("down").toBool()); }

private:
    void onStart() override;
};

/// Lets background panels reach under the notch of a screen that has one.
class IphoneXBGChanges : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST_AS(QQuickItem, _rectTransforms, rectTransforms)

private:
    void onStart() override;
};
