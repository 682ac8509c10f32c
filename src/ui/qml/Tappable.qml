pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Ludo.Engine

// What every control is made of: it takes taps and the keyboard, and draws only its focus ring.
// Give it a `text` even when it shows none: that is its accessible name.
T.AbstractButton {
    id: control

    property bool active: true
    property real radius: Theme.radius

    visible: active
    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: text

    onActiveFocusChanged: if (activeFocus) Reach.redirectFocus(control, focusReason !== Qt.BacktabFocusReason)
    Keys.onPressed: event => {
        if (![Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter].includes(event.key))
            return;
        event.accepted = true;
        if (!event.isAutoRepeat && Reach.includes(control))
            clicked();
    }

    // The focus ring: only the keyboard ever shows it, so it is made then.
    Deferred {
        visible: control.visualFocus

        Plate {
            visible: control.visualFocus
            anchors.fill: parent
            anchors.margins: -4
            z: 1
            radius: control.radius + 4
            color: "transparent"
            border.width: 3
            border.color: Theme.focus
        }
    }
}
