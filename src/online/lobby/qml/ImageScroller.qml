pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine

// A reel of avatars that rises while it shows.
Item {
    id: reel

    readonly property int imageCount: 16
    property int firstImageIndex: 0
    // In avatars: the whole part counts those that have left at the top.
    property real travelled

    clip: true

    Repeater {
        model: 2

        Sprite {
            required property int index
            // Each of the two takes every other avatar, so that only the one out of sight changes.
            readonly property int place: index + 2 * Math.floor((reel.travelled + 1 - index) / 2)

            y: (place - reel.travelled) * reel.height
            width: reel.width
            height: reel.height + 1
            fill: Fill.Stretch
            source: "user_icon/" + String((reel.firstImageIndex + place) % reel.imageCount + 1).padStart(2, "0")
        }
    }

    NumberAnimation on travelled {
        running: reel.visible && reel.Window.window !== null
        from: 0
        to: reel.imageCount
        duration: reel.imageCount * 260
        loops: Animation.Infinite
    }
}
