import QtQuick
import Ludo.Engine

// The chunky face of a button. Its children sit on the face and sink with it.
Item {
    id: slab

    property color colour: Theme.primary
    property real radius: Theme.radius
    property real depth: Theme.buttonDepth
    property bool sunk: false
    default property alias content: face.data

    Plate {
        y: slab.depth
        width: slab.width
        height: slab.height - slab.depth
        radius: slab.radius
        color: Qt.tint(Qt.darker(slab.colour, 1.6), Theme.shadow)
    }

    Plate {
        id: face

        y: slab.sunk ? slab.depth - 1 : 0
        width: slab.width
        height: slab.height - slab.depth
        radius: slab.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(slab.colour, Theme.gloss) }
            GradientStop { position: 0.55; color: slab.colour }
            GradientStop { position: 1; color: Qt.darker(slab.colour, 1.08) }
        }

        Behavior on y { NumberAnimation { duration: Theme.quick } }
    }
}
