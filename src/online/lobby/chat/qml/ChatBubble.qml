import QtQuick
import Ludo.Engine
import Ludo.Ui

Item {
    id: bubble

    required property var modelData

    objectName: "ChatBubble"
    height: plate.height

    Sprite { x: bubble.modelData.isOwn ? bubble.width - width : 0; width: 40; height: width; radius: 12; fill: Fill.Crop; source: bubble.modelData.photo }

    // The bubble fits its text as wrapped, in either script, rather than a count of characters.
    Plate {
        id: plate

        objectName: "bubblePlate"
        x: bubble.modelData.isOwn ? bubble.width - width - 48 : 48
        width: words.contentWidth + 28
        height: Math.max(40, words.height + 14)
        radius: 14
        color: Theme.seat(bubble.modelData.colour)

        Label {
            id: words

            objectName: "bubbleText"
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 300
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            size: Theme.fontBody - 1
            color: Theme.ink(plate.color)
            text: bubble.modelData.text
        }
    }
}
