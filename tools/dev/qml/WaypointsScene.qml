import QtQuick
import Ludo.Dev
import Ludo.Engine
import Ludo.Ui

DevPage {
    id: page

    property bool isSelected: true

    title: "Waypoint lines"

    component Waypoint: Item {
        required property point cell

        x: 22 + 32 * cell.x
        y: 22 + 32 * cell.y

        Plate { x: -7; y: -7; width: 14; height: 14; radius: 7; color: Theme.textDark }
    }

    Panel {
        y: 60
        width: parent.width
        height: width
        color: Theme.ivory

        // The corners of red's way home, in cells of the board.
        ShowLine {
            anchors.fill: parent
            color1: ShowLine.RED
            selected: page.isSelected

            Waypoint { cell: Qt.point(6, 13) }
            Waypoint { cell: Qt.point(6, 9) }
            Waypoint { cell: Qt.point(5, 8) }
            Waypoint { cell: Qt.point(0, 8) }
            Waypoint { cell: Qt.point(0, 6) }
            Waypoint { cell: Qt.point(5, 6) }
            Waypoint { cell: Qt.point(6, 5) }
            Waypoint { cell: Qt.point(6, 0) }
            Waypoint { cell: Qt.point(8, 0) }
            Waypoint { cell: Qt.point(8, 5) }
            Waypoint { cell: Qt.point(9, 6) }
            Waypoint { cell: Qt.point(14, 6) }
            Waypoint { cell: Qt.point(14, 8) }
            Waypoint { cell: Qt.point(9, 8) }
            Waypoint { cell: Qt.point(8, 9) }
            Waypoint { cell: Qt.point(8, 14) }
            Waypoint { cell: Qt.point(7, 14) }
            Waypoint { cell: Qt.point(7, 8) }
        }
    }

    Button {
        objectName: "btnSelect"
        y: 600
        width: parent.width
        text: page.isSelected ? "Deselect the path" : "Select the path"
        onClicked: page.isSelected = !page.isSelected
    }
}
