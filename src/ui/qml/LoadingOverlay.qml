pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine

// Covers the screen while the player has to wait. What it shows is made at its first showing.
Node {
    id: overlay

    property string text: Texts.get("loading")

    active: false
    width: Theme.designWidth
    height: Theme.designHeight

    Deferred {
        Item {
            anchors.fill: parent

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
                anchors { top: spinner.bottom; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
                width: parent.width - 4 * Theme.margin
                wrapMode: Text.Wrap
                text: overlay.text
                size: Theme.fontButton
            }
        }
    }
}
