pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Ui

// A card that slides up from the bottom edge. A tap beside it asks to close it.
Node {
    id: sheet

    // 0 off the screen, 1 on it.
    property real slide: 0
    property real cardHeight
    property string title
    default property alias content: body.data

    signal closeRequested

    active: false
    width: Theme.designWidth
    height: Theme.designHeight

    // Only the card and the place for the content are made with the sheet; the rest waits for its first showing.
    Deferred {
        Item {
            anchors.fill: parent

            ModalArea { anchors.fill: parent }

            Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: sheet.slide * 0.5 }

            Tappable { objectName: "beside"; width: sheet.width; height: card.y; focusPolicy: Qt.NoFocus; text: Texts.get("close"); onClicked: sheet.closeRequested() }
        }
    }

    Panel {
        id: card

        y: Math.round(sheet.height - sheet.cardHeight * sheet.slide)
        width: sheet.width
        height: sheet.cardHeight + radius

        Deferred {
            Item {
                anchors.fill: parent

                Label { x: Theme.margin; y: 14; width: card.width - 110; height: 50; horizontalAlignment: Text.AlignLeft; size: Theme.fontTitle - 2; text: sheet.title }

                IconButton {
                    objectName: "btnClose"
                    x: card.width - width - 18
                    y: 14
                    width: Theme.touchSize
                    height: Theme.touchSize + 2
                    colour: Theme.danger
                    source: "icons/close"
                    text: Texts.get("close")
                    onClicked: sheet.closeRequested()
                }
            }
        }

        Item { id: body; x: 18; y: 76; width: card.width - 2 * x; height: sheet.cardHeight - y - 18 }
    }
}
