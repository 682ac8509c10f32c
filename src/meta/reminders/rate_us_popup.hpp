#pragma once

#include "engine/scene/behaviour.hpp"

/// The three answers to the request for a rating.
class RateUsPopup : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, dialog)

public:
    Q_INVOKABLE void SureBtnClicked();
    Q_INVOKABLE void NotNowBtnClicked();
    Q_INVOKABLE void DontBtnClicked();
    /// The back key: the popup closes as with "Not now", and the key goes no further.
    Q_INVOKABLE void BackKeyClicked();
};
