pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Ui

// A loading animation in a corner or the centre: frames that follow each other, under pictures that turn.
Node {
    id: overlay

    required property string position
    required property int padding
    property var frames: []
    property var rotors: []
    property var directions: []
    // Seconds for all frames, or for one turn.
    property real cycle: 1
    property real phase

    function place(room, nearWord, farWord) {
        return position.includes(nearWord) ? padding : position.includes(farWord) ? room - padding : room / 2;
    }

    objectName: "ProgressOverlay"
    x: place(Theme.designWidth - width, "LEFT", "RIGHT")
    y: place(Theme.designHeight - height, "TOP", "BOTTOM")
    z: 20
    width: 84
    height: 84

    NumberAnimation on phase { running: overlay.visible; from: 0; to: 1; duration: overlay.cycle * 1000; loops: Animation.Infinite }

    Sprite {
        anchors.fill: parent
        source: overlay.frames[Math.floor(overlay.phase * overlay.frames.length) % overlay.frames.length] ?? ""
    }

    Repeater {
        model: overlay.rotors

        Sprite {
            required property string modelData
            required property int index

            anchors.fill: parent
            source: modelData
            rotation: overlay.phase * (overlay.directions[index] === 1 ? -360 : 360)
        }
    }

    Spinner { active: overlay.frames.length + overlay.rotors.length === 0 }
}
