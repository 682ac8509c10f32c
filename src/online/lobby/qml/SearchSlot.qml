pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Ui

// One seat of the search screen: a player, or a reel until one comes.
Node {
    id: slot

    required property int place
    property alias text: name.text
    property alias source: photo.source
    property bool isTaken: false
    property bool isSearching: true
    property real side: 140

    objectName: "PlayerData" + (place + 1)
    width: 200
    height: side + 44
    onIsTakenChanged: if (isTaken && visible && Window.window) arrive.restart()

    Item {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        width: slot.side
        height: slot.side

        // What lies under the photo is made at the first showing.
        Deferred {
            Item {
                anchors.fill: parent

                Plate { y: 6; width: slot.side; height: slot.side; radius: frame.radius; color: Theme.shadow }

                Plate { anchors.fill: parent; radius: frame.radius; color: Theme.well }

                ImageScroller {
                    objectName: "ImageScroller"
                    visible: !slot.isTaken && slot.isSearching
                    anchors { fill: parent; margins: frame.border.width - 1 }
                    firstImageIndex: 5 * slot.place
                    opacity: 0.55
                }
            }
        }

        Sprite { id: photo; objectName: "Photo"; anchors { fill: parent; margins: frame.border.width - 1 } fill: Fill.Crop }

        // Wide enough to cover the square corners of what lies under it.
        Plate {
            id: frame

            anchors.fill: parent
            radius: 22
            color: "transparent"
            border.width: 8
            border.color: slot.isTaken ? Theme.ivory : Theme.panelEdge
        }
    }

    Label {
        id: name

        objectName: "lblName"
        y: slot.side + 10
        width: parent.width
        height: 32
        size: Theme.fontBody + 2
        color: slot.isTaken ? Theme.text : Theme.textSoft
    }

    NumberAnimation { id: arrive; target: picture; property: "scale"; from: 0.6; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
}
