import QtQuick
import Ludo.Engine
import Ludo.Ui

// Twinkles once when it is switched on, and then rests, so that an idle menu draws nothing.
Sprite {
    id: sparkle

    active: false
    height: width
    source: "menu/sparkle"

    NumberAnimation on scale {
        running: sparkle.active && sparkle.Window.window !== null
        from: 0
        to: 1
        duration: Theme.slow
        easing.type: Easing.OutBack
    }
}
