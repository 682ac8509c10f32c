pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

// The player's own colour. Choosing it is also the way on.
Panel {
    id: panel

    required property EventManage menu

    height: 356

    Label { x: Theme.gap; y: 10; width: parent.width - 2 * x; height: 40; size: Theme.fontBody + 2; text: Texts.get("setUpColour") }

    Repeater {
        model: Theme.seatNames

        Tappable {
            id: tile

            required property int index
            required property string modelData

            objectName: modelData
            x: 20 + index % 2 * (width + Theme.gap)
            y: 58 + Math.floor(index / 2) * (height + Theme.gap)
            width: (panel.width - 40 - Theme.gap) / 2
            height: 134
            radius: 22
            checked: panel.menu.markedColour === modelData
            text: Texts.get(modelData)
            onClicked: panel.menu.SelectedColorInComputer(modelData)

            Slab {
                anchors.fill: parent
                colour: Qt.lighter(Theme.seat(tile.modelData), tile.hovered ? 1.08 : 1)
                radius: tile.radius
                depth: 8
                sunk: tile.down || tile.checked

                Sprite { x: -14; y: 14; width: 150; height: 98; source: "menu/burst" }

                Sprite { x: 24; y: 14; width: 74; height: 97; source: "pawn/" + tile.modelData }

                Label {
                    x: 104
                    width: parent.width - x - 8
                    height: parent.height
                    size: Theme.fontButton + 2
                    color: Theme.ink(Theme.seat(tile.modelData))
                    text: tile.text
                }
            }

            TickBadge { active: tile.checked; x: parent.width - 30; y: -4; width: 36; height: 36 }
        }
    }
}
