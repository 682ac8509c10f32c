import QtQuick
import Ludo.Engine

// Centred on its position.
Item {
    property alias source: picture.source

    objectName: "Gift"

    Sprite { id: picture; anchors.centerIn: parent; width: 104; height: width }
}
