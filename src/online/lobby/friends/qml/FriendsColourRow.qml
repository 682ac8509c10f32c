pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Ui

// The colour in which the player sees their own pawns, `markedColour` checked. It reports taps; whoever owns
// the colour changes it.
Panel {
    id: panel

    required property string markedColour

    signal colourChosen(string colour)

    height: 170

    Label { x: Theme.gap; y: 10; width: parent.width - 2 * x; height: 40; size: Theme.fontBody + 2; text: Texts.get("friendsColour") }

    Repeater {
        model: Theme.seatNames

        Tappable {
            id: tile

            required property int index
            required property string modelData

            objectName: modelData
            x: 20 + index * (width + Theme.gap)
            y: 56
            width: (panel.width - 40 + Theme.gap) / 4 - Theme.gap
            height: 96
            checked: panel.markedColour === modelData
            text: Texts.get(modelData)
            onClicked: panel.colourChosen(modelData)

            Slab {
                anchors.fill: parent
                colour: tile.checked ? Theme.ivory : Qt.lighter(Theme.panelLight, tile.hovered ? 1.12 : 1)
                sunk: tile.down

                Sprite { anchors.centerIn: parent; width: 56; height: 74; source: "pawn/" + tile.modelData }
            }

            TickBadge { active: tile.checked; x: parent.width - 24; y: -6 }
        }
    }
}
