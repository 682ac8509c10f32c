pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Meta
import Ludo.Ui

Item {
    id: wheel

    required property var labelAngles
    readonly property alias circle: circle
    readonly property alias hub: hub
    readonly property alias lights: lights

    width: 492
    height: width

    Sprite { x: 106; y: 420; width: 280; height: 124; source: "rewards/wheel_stand" }

    Sprite {
        id: circle

        objectName: "Circle"
        anchors.centerIn: parent
        width: 432
        height: width
        source: "rewards/wheel_face"

        Repeater {
            model: wheel.labelAngles

            Item {
                id: sector

                required property int index
                required property int modelData

                x: circle.width / 2
                y: circle.height / 2
                rotation: modelData

                Label {
                    objectName: "Text" + (sector.index + 1)
                    x: -width / 2
                    y: -198
                    width: 112
                    height: 50
                    size: 38
                    // The drawing's sectors are light and dark in turn, from the one at the top.
                    color: Math.round(sector.modelData / 45) % 2 ? Theme.textDark : Theme.text
                }

                Sprite { x: -width / 2; y: -144; width: 44; height: 44; source: "coin" }
            }
        }
    }

    Sprite { anchors.fill: parent; source: "rewards/wheel_rim" }

    Sprite { id: glow; anchors.fill: parent; source: "rewards/wheel_lights" }

    Sprite { active: !glow.active; anchors.fill: parent; rotation: 15; source: "rewards/wheel_lights" }

    BulbOnOff { id: lights; child: glow }

    Sprite {
        x: (wheel.width - width) / 2
        y: -24
        width: 64
        height: 84
        source: "rewards/wheel_pointer"
        // Each peg that passes flicks it.
        transform: Rotation { origin.x: 32; origin.y: 28; angle: -24 * Math.max(0, 1 - (circle.rotation + 27) % 45 / 14) }
    }

    Tappable {
        id: hub

        objectName: "spinButton"
        anchors.centerIn: parent
        width: 124
        height: width
        radius: width / 2
        scale: down ? 0.93 : 1
        text: Texts.get("wheelSpin")

        Sprite { anchors.fill: parent; source: "rewards/wheel_hub"; colour: hub.enabled ? Theme.primary : Theme.panel }

        Label { active: hub.enabled; anchors { fill: parent; margins: 22 } size: Theme.fontTitle - 2; text: hub.text }

        Sprite { active: !hub.enabled; anchors.centerIn: parent; width: 60; height: 60; source: "art/star_on" }
    }
}
