import QtQuick
import Ludo.Engine
import Ludo.Ui

// The glow that a pawn leaves on a square.
Item {
    id: effect

    required property string colour

    Plate {
        anchors.centerIn: parent
        width: 30
        height: width
        radius: width / 2
        color: Theme.seat(effect.colour)
        border.width: 3
        border.color: Theme.text
    }

    NumberAnimation on scale { from: 1.1; to: 0.3; duration: Theme.slow }
    NumberAnimation on opacity { from: 0.9; to: 0; duration: Theme.slow; easing.type: Easing.InQuad }
}
