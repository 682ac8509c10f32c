pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Ui

// Scraps of paper that fly out from the item's position, once each time it appears.
Item {
    id: confetti

    property real time

    NumberAnimation on time { id: fall; running: confetti.visible && confetti.Window.window !== null; from: 0; to: 1; duration: 2200 }

    Repeater {
        model: fall.running ? 36 : 0

        Rectangle {
            required property int index
            readonly property real reach: (1 - Math.pow(1 - confetti.time, 5)) * (110 + 26 * Math.sqrt(index))

            x: reach * Math.cos(2.4 * index)
            y: reach * Math.sin(2.4 * index) + 320 * confetti.time * confetti.time
            width: 14
            height: 8
            antialiasing: true
            rotation: 47 * index + 700 * confetti.time * (index % 2 ? 1 : -1)
            opacity: Math.min(1, 4 * (1 - confetti.time))
            color: Theme.seat(Theme.seatNames[index % 4])
        }
    }
}
