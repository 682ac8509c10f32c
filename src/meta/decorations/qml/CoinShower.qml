pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Meta

// Coins burst from the middle of the screen and fly to `wallet`.
Item {
    id: shower

    required property point wallet
    property real time: 0

    CoinCollect {
        sound: AudioSource { clip: "coins" }
        onStarted: if (shower.Window.window) flight.restart()
    }

    NumberAnimation { id: flight; target: shower; property: "time"; from: 0; to: 1; duration: 1100 }

    Repeater {
        model: flight.running ? 14 : 0

        Sprite {
            required property int index
            readonly property real burst: 1 - Math.pow(1 - Math.min(1, shower.time / 0.3), 3)
            readonly property real homing: Math.pow(Math.max(0, Math.min(1, (shower.time - 0.25 - 0.028 * index) / 0.38)), 2)
            readonly property real reach: burst * (50 + 24 * Math.sqrt(index))

            x: (1 - homing) * (270 + reach * Math.cos(2.4 * index)) + homing * shower.wallet.x - width / 2
            y: (1 - homing) * (480 + reach * Math.sin(2.4 * index)) + homing * shower.wallet.y - height / 2
            width: 48
            height: 48
            active: homing < 1
            scale: burst * (1 - 0.35 * homing)
            source: "coin"
        }
    }
}
