pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Online
import Ludo.Ui

// The code of a friend's room.
Node {
    id: form

    required property OnlineEntry entry

    objectName: "frdJoinRoom"

    // Made at the first showing, when the online entry is handed the field.
    Deferred {
        Item {
            anchors.fill: parent
            Component.onCompleted: form.entry.roomCodeInput = input

            Panel {
                width: parent.width
                height: 340

                Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 18; width: 160; height: 160; source: "art/friends" }

                TextUpdated { objectName: "friendsCodeHint"; x: 20; y: 188; width: parent.width - 2 * x; height: 44; size: Theme.fontBody + 2 }

                TextField {
                    id: input

                    objectName: "RoomCodeInputField"
                    x: 20
                    y: 246
                    width: paste.x - x - Theme.gap
                    height: 68
                    maximumLength: 32
                    horizontalAlignment: TextInput.AlignHCenter
                    font.pixelSize: Theme.fontTitle
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    placeholderText: Texts.get("friendsRoomCode")
                    onTextEdited: form.entry.OnEditting()
                    onAccepted: if (Reach.includes(input)) form.entry.secondJoinClick()
                }

                IconButton {
                    id: paste

                    objectName: "btnPaste"
                    x: parent.width - width - 20
                    y: input.y
                    width: 68
                    height: 68
                    source: "icons/paste"
                    text: Texts.get("friendsPaste")
                    onClicked: form.entry.pasteRoomCode()
                }
            }

            Button {
                objectName: "btnJoinRoom"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 360
                height: 76
                size: Theme.fontTitle - 2
                text: Texts.get("friendsJoinRoom")
                onClicked: form.entry.secondJoinClick()
            }
        }
    }
}
