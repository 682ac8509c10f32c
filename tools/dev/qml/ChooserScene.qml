pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Dev
import Ludo.Engine
import Ludo.Ui

Backdrop {
    DevNavigation { id: navigation }

    Sprite { x: 120; y: 40; width: 300; height: 164; source: "logo" }

    Column {
        x: 60
        y: 220
        width: parent.width - 2 * x
        spacing: Theme.margin

        Label { width: parent.width; size: Theme.fontTitle; text: "Developer scenes" }

        Repeater {
            model: [
                { scene: "PhysicsDieScene", icon: "dice", title: "Physics die" },
                { scene: "DiceQueueScene", icon: "grid", title: "Dice queue" },
                { scene: "TrialsScene", icon: "settings", title: "Small trials" },
                { scene: "WaypointsScene", icon: "board", title: "Waypoint lines" },
                { scene: "ResetScene", icon: "replay", title: "Play from a first launch" }
            ]

            Button {
                required property var modelData

                objectName: modelData.scene
                width: 420
                colour: modelData.scene === "ResetScene" ? Theme.accent : Theme.secondary
                sprite: "icons/" + modelData.icon
                text: modelData.title
                onClicked: navigation.open(modelData.scene)
            }
        }

        DevNote { text: "F12 comes back here from anywhere.\nThe profile is temporary: no player’s is touched." }
    }
}
