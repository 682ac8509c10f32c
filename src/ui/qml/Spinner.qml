import QtQuick
import Ludo.Engine

Sprite {
    id: spinner

    width: 84
    height: 84
    source: "spinner"

    NumberAnimation on rotation { running: spinner.visible; from: 0; to: 360; duration: 1300; loops: Animation.Infinite }
}
