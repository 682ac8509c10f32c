import QtQuick
import Ludo.Ui

// Swings a property to and fro while `item` is on the screen: `Breathing on opacity { ... }`.
SequentialAnimation {
    id: swing

    required property Item item
    required property real from
    required property real to

    running: item.visible && item.Window.window !== null
    loops: Animation.Infinite

    NumberAnimation { from: swing.from; to: swing.to; duration: Theme.slow; easing.type: Easing.InOutSine }
    NumberAnimation { from: swing.to; to: swing.from; duration: Theme.slow; easing.type: Easing.InOutSine }
}
