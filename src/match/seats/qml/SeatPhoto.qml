import QtQuick
import Ludo.Engine

// A player's picture with the flag of their country.
Sprite {
    readonly property Item flag: flag

    width: 50
    height: width
    radius: 13
    fill: Fill.Crop

    Sprite {
        id: flag

        x: parent.width - 17
        y: parent.height - 14
        width: 22
        height: 16
        radius: 3
        fill: Fill.Crop
    }
}
