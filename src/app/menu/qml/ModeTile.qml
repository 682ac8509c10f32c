import QtQuick
import Ludo.Engine
import Ludo.Ui

// One of the four ways to play.
Tappable {
    id: tile

    property color colour
    property alias source: picture.source

    width: 240
    height: 196
    radius: Theme.radiusLarge

    Slab {
        anchors.fill: parent
        colour: tile.hovered ? Qt.lighter(tile.colour, 1.06) : tile.colour
        radius: tile.radius
        depth: 9
        sunk: tile.down

        Sprite { x: 10; y: 4; width: 220; height: 144; source: "menu/burst" }

        Sprite {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 128
            height: 128
            scale: tile.hovered ? 1.06 : 1

            Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }
        }

        Label {
            x: Theme.gap
            y: 140
            width: parent.width - 2 * x
            height: 38
            size: Theme.fontButton + 3
            color: Theme.ink(tile.colour)
            text: tile.text
        }
    }
}
