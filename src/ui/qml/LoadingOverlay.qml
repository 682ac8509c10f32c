import QtQuick
import Ludo.Engine

// Covers the screen while the player has to wait.
Node {
    property alias text: label.text

    active: false
    width: Theme.designWidth
    height: Theme.designHeight

    ModalArea { anchors.fill: parent }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Spinner {
        id: spinner

        anchors.centerIn: parent
    }

    Label {
        id: label

        anchors { top: spinner.bottom; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 4 * Theme.margin
        wrapMode: Text.Wrap
        text: Texts.get("loading")
        size: Theme.fontButton
    }
}
