pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Ui

// What a yard shows whether or not its colour plays: the mascot, and the emblem on each pawn's spot.
Item {
    id: yard

    required property point origin
    required property real size
    required property real cell
    required property string colour
    readonly property Item mascot: mascot

    x: origin.x
    y: origin.y
    width: size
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

            x: (index % 2 ? 4.6 : 1.4) * yard.cell - width / 2
            y: (index < 2 ? 1.4 : 4.6) * yard.cell - height / 2
            width: 24
            height: width
            source: "emblem/" + yard.colour
            colour: Theme.seat(yard.colour)
        }
    }
}
