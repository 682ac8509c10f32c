import QtQuick

// One of several options. It shows `checked` and reports taps; whoever owns the state changes it.
Button {
    implicitWidth: 170
    implicitHeight: 58
    colour: checked ? Theme.accent : Theme.panelLight
    sprite: checked ? "icons/check" : ""
    size: Theme.fontBody + 2
    Accessible.role: Accessible.RadioButton
    Accessible.checked: checked
}
