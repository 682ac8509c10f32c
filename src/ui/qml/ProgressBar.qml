import QtQuick
import Ludo.Engine

Well {
    id: bar

    // From 0 to 1.
    property real value: 0
    property color colour: Theme.primary

    implicitWidth: 240
    implicitHeight: 18
    radius: height / 2
    Accessible.role: Accessible.ProgressBar

    Plate {
        visible: bar.value > 0
        x: 3
        y: 3
        width: height + (bar.width - bar.height) * Math.min(bar.value, 1)
        height: bar.height - 6
        radius: height / 2
        color: bar.colour
    }
}
