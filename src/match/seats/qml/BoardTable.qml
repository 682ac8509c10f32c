pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Match
import Ludo.Ui

// The board, with a layer for each kind of thing that the seats put on it. The layers start at the first cell.
Item {
    id: table

    required property string style
    required property Item background
    property alias spreadsStacks: view.spreadsStacks
    readonly property BoardView view: view
    readonly property Item yardLayer: yardLayer
    readonly property Item pawnLayer: pawnLayer
    readonly property real cell: 34
    readonly property real yardSize: 6 * cell

    // Corners count clockwise from the lower left.
    function yardOrigin(corner) {
        return Qt.point(corner < 2 ? 0 : 9 * cell, corner % 3 ? 0 : 9 * cell);
    }

    function colourAt(corner) {
        return Theme.seatNames[(view.lowerLeftSeat + view.colourShift + corner) % 4];
    }

    x: 15
    y: 254
    width: 15 * cell
    height: width
    transform: Scale { origin.y: table.height / 2; yScale: screen.verticalScale }

    ScreenSet { id: screen }

    BoardView {
        id: view

        cellSize: table.cell
        spreadsStacks: true
        effectLayer: effects
        stepEffect: StepEffect {}
    }

    Character {
        board_bg: table.background
        corners: yards.count < 4 ? [] : Array.from({ length: 4 }, (_, corner) => (yards.itemAt(corner) as BoardCorner).mascot)
    }

    Sprite {
        x: -10
        y: -10
        width: 530
        height: 540
        source: "board/" + table.style + "/" + table.colourAt(0)
    }

    Repeater {
        id: yards

        model: 4

        BoardCorner {
            required property int index

            origin: table.yardOrigin(index)
            size: table.yardSize
            cell: table.cell
            colour: table.colourAt(index)
        }
    }

    Item { id: yardLayer }

    Item { id: effects }

    Item { id: pawnLayer }
}
