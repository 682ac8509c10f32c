import QtQuick
import Ludo.Engine

// A coin and an amount.
Node {
    id: coins

    property alias text: label.text
    property int size: Theme.fontButton

    implicitWidth: label.x + label.implicitWidth
    implicitHeight: icon.height

    Sprite {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(coins.size * 1.35)
        height: width
        source: "coin"
    }

    Label {
        id: label

        x: icon.width + Math.round(coins.size / 4)
        width: coins.width - x
        height: coins.height
        size: coins.size
        color: Theme.gold
    }
}
