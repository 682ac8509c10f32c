pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Online
import Ludo.Ui

// A room's code, with the ways to pass it on.
Panel {
    id: card

    required property OnlineEntry entry
    property string code

    objectName: "RoomCodeInfo"
    height: 104

    Deferred {
        Item {
            anchors.fill: parent

            Label { x: Theme.margin; y: 12; height: 24; size: Theme.fontSmall; color: Theme.textSoft; text: Texts.get("friendsRoomCode") }

            Label {
                objectName: "RoomCode"
                x: Theme.margin
                y: 38
                width: copy.x - x - Theme.gap
                height: 52
                horizontalAlignment: Text.AlignLeft
                size: Theme.fontHuge - 4
                font.letterSpacing: 2
                text: card.code
            }

            IconButton {
                id: copy

                objectName: "btnCopy"
                anchors { right: share.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
                source: "icons/copy"
                text: Texts.get("friendsCopy")
                onClicked: card.entry.copyRoomCode()
            }

            IconButton {
                id: share

                objectName: "btnShare"
                anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                colour: Theme.primary
                source: "icons/share"
                text: Texts.get("share")
                onClicked: card.entry.shareInvite()
            }
        }
    }
}
