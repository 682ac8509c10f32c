pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine

// How many play: one choice for each of `counts`, that of `count` checked. It reports taps; whoever owns the
// count changes it.
Panel {
    id: panel

    required property int count
    required property var counts

    signal chosen(int players)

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
            checked: panel.count === modelData
            text: modelData
            onClicked: panel.chosen(modelData)
        }
    }
}
