pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Ui

// The places of a match, best first.
Panel {
    id: standings

    // Each has a `name`, a `colour` and an `isWinner`.
    property var rows: []
    readonly property real rowHeight: 54

    objectName: "standings"
    height: rows.length * rowHeight + 2 * Theme.gap
    radius: 22

    Repeater {
        model: standings.rows

        Item {
            id: row

            required property int index
            required property var modelData

            x: 16
            y: Theme.gap + index * standings.rowHeight
            width: standings.width - 2 * x
            height: standings.rowHeight

            Sprite { y: 3; width: 48; height: 48; opacity: row.modelData.isWinner ? 1 : 0.55; source: "rank/" + (row.index + 1) }

            Sprite { x: 58; y: 5; width: 32; height: 42; source: "pawn/" + row.modelData.colour }

            Label {
                objectName: "place" + (row.index + 1)
                x: 102
                width: row.width - x - 96
                height: row.height
                horizontalAlignment: Text.AlignLeft
                size: Theme.fontButton
                text: Texts.display(row.modelData.name)
            }

            Label {
                x: row.width - width
                width: 88
                height: row.height
                horizontalAlignment: Text.AlignRight
                size: Theme.fontSmall + 2
                color: row.modelData.isWinner ? Theme.focus : Theme.textSoft
                text: Texts.get(row.modelData.isWinner ? "winnerCaption" : "loserCaption")
            }
        }
    }
}
