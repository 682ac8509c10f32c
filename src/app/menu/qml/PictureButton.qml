import QtQuick
import Ludo.Engine
import Ludo.Ui

// An illustration over a caption.
Tappable {
    id: control

    property alias source: picture.source
    property alias pictureRadius: picture.radius
    property string caption: text
    property color captionColour: Theme.text
    property real pictureSize: 62

    width: 96
    height: pictureSize + 30

    Sprite {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        width: control.pictureSize
        height: width
        scale: control.down ? 0.9 : control.hovered ? 1.08 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }

    Label {
        y: picture.height + 2
        width: parent.width
        height: 24
        size: control.pictureSize > 62 ? Theme.fontSmall + 2 : Theme.fontSmall
        color: control.captionColour
        text: control.caption
    }
}
