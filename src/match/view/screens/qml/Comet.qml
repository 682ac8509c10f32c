import QtQuick
import Ludo.Engine
import Ludo.Ui

// Waits a while, then flies once to its own left.
Node {
    id: comet

    signal passed

    active: false

    Sprite { id: body; width: 120; height: 12; source: "board/comet" }

    SequentialAnimation {
        running: comet.visible && comet.Window.window !== null
        onFinished: comet.passed()

        PropertyAction { target: body; property: "x"; value: 0 }
        PauseAnimation { duration: 5000 }
        NumberAnimation { target: body; property: "x"; to: -720; duration: 1600 }
    }
}
