import QtQuick
import Ludo.Engine

Sprite {
    id: picture

    property bool isLeaving: false

    objectName: "BackgroundPicture"
    anchors.fill: parent
    fill: Fill.Crop

    NumberAnimation on opacity { running: picture.isLeaving; to: 0; duration: 220 }
}
