import QtQuick
import Ludo.Engine

// Marks what is chosen.
Plate {
    width: 30
    height: 30
    radius: width / 2
    color: Theme.primary
    border.width: 2
    border.color: Theme.text

    Sprite { anchors.centerIn: parent; width: parent.width * 0.62; height: width; source: "icons/check" }
}
