pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine

// A text button, with an icon in front when `sprite` is set.
Tappable {
    id: control

    property color colour: Theme.primary
    property string sprite
    property int size: Theme.fontButton

    implicitWidth: 220
    implicitHeight: Theme.buttonHeight

    // What it draws is made at its first showing: most buttons of a scene never show.
    Deferred {
        Slab {
            id: slab

            anchors.fill: parent
            colour: !control.enabled ? Theme.disabled : control.hovered ? Qt.lighter(control.colour, 1.08) : control.colour
            radius: control.radius
            sunk: control.down

            Sprite {
                id: icon

                x: (parent.width - label.leftPadding - label.contentWidth) / 2
                anchors.verticalCenter: parent.verticalCenter
                width: control.size * 1.3
                height: width
                source: control.sprite
                colour: label.color
            }

            Label {
                id: label

                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap
                leftPadding: control.sprite ? icon.width + 8 : 0
                text: control.text
                size: control.size
                color: control.enabled ? Theme.ink(slab.colour) : Theme.textSoft
            }
        }
    }
}
