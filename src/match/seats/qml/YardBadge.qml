import QtQuick
import Ludo.Engine
import Ludo.Ui

// A mark that pops up over a yard's mascot.
Plate {
    id: badge

    property alias source: picture.source

    active: false
    anchors.centerIn: parent
    z: 1
    width: 124
    height: width
    radius: width / 2
    color: Theme.ivory
    border.width: 4
    border.color: Theme.textDark

    Sprite {
        id: picture

        anchors { fill: parent; margins: 10 }
    }

    NumberAnimation on scale { running: badge.visible; from: 0; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
}
