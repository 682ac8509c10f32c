import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

// What a yard shows whether or not its colour plays: the mascot, and the emblem on each pawn's spot.
Item {
    id: yard

    required property Item table
    required property int corner
    readonly property Item mascot: mascot

    x: table.yardOrigin(corner).x
    y: table.yardOrigin(corner).y
    width: table.yardSize
    height: width

    Sprite {
        id: mascot

        anchors.centerIn: parent
        width: 108
        height: width
    }

    Repeater {
        model: 4

        Sprite {
            required property int index

            x: (index % 2 ? 4.6 : 1.4) * yard.table.cell - width / 2
            y: (index < 2 ? 1.4 : 4.6) * yard.table.cell - height / 2
            width: 24
            height: width
            source: "emblem/" + yard.table.colourAt(yard.corner)
            colour: Theme.seat(yard.table.colourAt(yard.corner))
        }
    }
}
