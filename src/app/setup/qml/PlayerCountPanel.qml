pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

// How many play: one choice for each of `counts`.
Panel {
    id: panel

    required property EventManage menu
    required property var counts

    height: 138

    Label { y: 10; width: parent.width; height: 40; size: Theme.fontBody + 2; text: Texts.get("setUpPlayers") }

    Repeater {
        model: panel.counts

        Choice {
            required property int index
            required property int modelData

            objectName: "btnPlayers" + modelData
            x: 20 + index * (width + Theme.gap)
            y: 56
            width: (panel.width - 40 + Theme.gap) / panel.counts.length - Theme.gap
            height: 64
            size: Theme.fontTitle
            sprite: "icons/users"
            checked: panel.menu.playerCount === modelData
            text: modelData
            onClicked: panel.menu.NextOfflineClick(modelData - panel.menu.playerCount)
        }
    }
}
