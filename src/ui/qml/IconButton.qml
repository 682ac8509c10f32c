pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine

// A square button that shows only a sprite.
Tappable {
    id: control

    property color colour: Theme.secondary
    property string source

    implicitWidth: 56
    implicitHeight: 58
    radius: 16

    // What it draws is made at its first showing: most buttons of a scene never show.
    Deferred {
        Slab {
            anchors.fill: parent
            colour: !control.enabled ? Theme.disabled : control.hovered ? Qt.lighter(control.colour, 1.08) : control.colour
            radius: control.radius
            depth: 5
            sunk: control.down

            Sprite {
                anchors.centerIn: parent
                width: Math.round(parent.height * 0.6)
                height: width
                opacity: control.enabled ? 1 : 0.5
                source: control.source
            }
        }
    }
}
