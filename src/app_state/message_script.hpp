#pragma once

#include "engine/localisation.hpp"
#include "engine/scene/behaviour.hpp"

/// The app-wide popup: a heading, a text and OK. In the menu, OK also leaves the set-up that led to the
/// message, unless the caller asked for a plain close.
class MessageScript : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, dialog)
    SCENE_REF_AS(QQuickItem, HeadLine, headLine)
    SCENE_REF_AS(QQuickItem, Description, description)

public:
    /// Null in a scene without the popup.
    static MessageScript* SharedInstance() { return World::current().find<MessageScript>(); }

    bool IsActive() const { return isShowing(item()); }
    bool isOpen() const { return isShowing(dialog); }

    void showMessage(const QString& message, const QString& heading);
    void showMessage(TextKey message, TextKey heading) {
        showMessage(localised(message), localised(heading));
    }
    void showConnectionMessage(const QString& message, const QString& heading) {
        showMessage(message, heading);
    }
    Q_INVOKABLE void handleButton();
    void closeMsgPanel();

    /// Set before showing: the next OK only closes the popup, unless the search screen is up.
    bool isIgnoreBackKey = false;
    /// Set after showing, since every show clears it: the next OK only closes the popup.
    bool JustClosePopup = false;
};
