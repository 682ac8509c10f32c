pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Ui

// One shower of paper. The pieces' numbers scatter them.
Item {
    id: shower

    property bool isFalling: false

    Repeater {
        model: shower.isFalling ? 44 : 0

        Rectangle {
            id: piece

            required property int index
            readonly property int fallTime: 2600 + index * 577 % 2200

            x: index * 197 % shower.width
            width: 8 + index % 3 * 2
            height: 15
            antialiasing: true
            color: Theme.seat(Theme.seatNames[index % 4])

            NumberAnimation on y { from: -30 - piece.index * 83 % 420; to: shower.height + 30; duration: piece.fallTime }
            NumberAnimation on rotation { from: piece.index * 40; to: piece.index % 2 ? 900 : -700; duration: piece.fallTime }
        }
    }
}
