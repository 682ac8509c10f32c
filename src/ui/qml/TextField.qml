import QtQuick
import QtQuick.Templates as T
import Ludo.Engine

// One line of typed text. `placeholderText` is also its accessible name.
T.TextField {
    id: control

    property bool active: true

    visible: active
    implicitWidth: 320
    implicitHeight: 56
    leftPadding: 16
    rightPadding: 16
    maximumLength: 64
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.textDark
    selectionColor: Theme.secondary
    selectedTextColor: Theme.text
    font.family: Theme.fontFamily
    font.bold: true
    font.pixelSize: Theme.fontBody + 2
    // Typing stops when a dialog opens over the field.
    Keys.onPressed: event => event.accepted = event.text !== "" && event.key !== Qt.Key_Tab && !Reach.includes(control)
    onActiveFocusChanged: if (activeFocus) Reach.redirectFocus(control, focusReason !== Qt.BacktabFocusReason)
    onVisibleChanged: if (!visible) focus = false
    Accessible.name: placeholderText

    background: Plate {
        radius: 14
        color: control.enabled ? Theme.ivory : Theme.textSoft
        border.width: 3
        border.color: control.activeFocus ? Theme.accent : Theme.well

        Label {
            active: control.length === 0 && control.preeditText === ""
            anchors { fill: parent; leftMargin: control.leftPadding; rightMargin: control.rightPadding }
            horizontalAlignment: control.horizontalAlignment
            text: control.placeholderText
            color: Theme.textHint
        }
    }
}
