import QtQuick
import Ludo.Engine
import Ludo.Ui

// A player's picture in a frame.
Plate {
    id: frame

    readonly property alias picture: picture
    property alias source: picture.source
    property real rim: Math.max(3, Math.round(width / 24))

    height: width
    radius: Math.round(width * 0.28)
    color: Theme.ivory

    Sprite {
        id: picture

        objectName: "picture"
        anchors { fill: parent; margins: frame.rim }
        radius: frame.radius - frame.rim
        fill: Fill.Crop
    }
}
