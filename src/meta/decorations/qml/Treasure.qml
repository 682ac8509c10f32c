pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Meta
import Ludo.Ui

// A picture that pops up in front of rays of light.
Item {
    id: treasure

    property alias source: picture.source
    property real pictureSize: 170
    // For a moment of reward. On a screen that may stay open for long, the rays stand still.
    property bool turns: true

    height: pictureSize + 20

    component Rays: Sprite {
        anchors.centerIn: parent
        width: 1.9 * treasure.pictureSize
        height: width
        source: "rewards/rays"
    }

    Rays { active: treasure.turns; ObjectRotate {} }

    Rays { active: !treasure.turns }

    Sprite {
        id: picture

        anchors.centerIn: parent
        width: treasure.pictureSize
        height: width

        NumberAnimation on scale {
            running: picture.visible && picture.Window.window !== null
            from: 0.3
            to: 1
            duration: Theme.slow
            easing.type: Easing.OutBack
            easing.overshoot: 2.6
        }
    }
}
