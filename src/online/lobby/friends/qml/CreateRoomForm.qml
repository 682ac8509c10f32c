pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Online
import Ludo.Ui

// How many play in the new room, and for what fee.
Node {
    id: form

    required property OnlineEntry entry

    objectName: "frdCreateRoom"

    // Made at the first showing, when the online entry is handed the fee and its limits and buttons.
    Deferred {
        Item {
            anchors.fill: parent
            Component.onCompleted: {
                form.entry.txtFrdCreateEntryFee = fee;
                form.entry.friendsLimitText = limits;
                form.entry.minus_button = minus;
                form.entry.plus_button = plus;
            }

            PlayerCountPanel { width: parent.width; count: form.entry.playerCount; counts: [2, 3, 4]; onChosen: players => form.entry.choosePlayerCount(players) }

            Panel {
                y: 156
                width: parent.width
                height: 184

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 10
                    spacing: Theme.gap

                    Label { height: 40; size: Theme.fontBody + 2; text: Texts.get("lobbyEntry") }

                    Label { id: limits; objectName: "PlayWithFriendsLimit"; height: 42; size: Theme.fontSmall; color: Theme.textSoft }
                }

                IconButton {
                    id: minus

                    objectName: "btnMinus"
                    x: 20
                    y: 56
                    width: 72
                    height: 66
                    source: "icons/minus"
                    text: Texts.get("friendsLowerFee")
                    onClicked: form.entry.MinusAmount()
                }

                Well {
                    anchors { left: minus.right; right: plus.left; margins: Theme.gap }
                    y: 56
                    height: 66

                    CoinLabel { id: fee; objectName: "EntryFee"; anchors.centerIn: parent; size: Theme.fontTitle + 4 }
                }

                IconButton {
                    id: plus

                    objectName: "btnPlus"
                    x: parent.width - width - 20
                    y: 56
                    width: 72
                    height: 66
                    source: "icons/plus"
                    text: Texts.get("friendsHigherFee")
                    onClicked: form.entry.PlusAmount()
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 134
                    spacing: Theme.gap

                    Label { height: 34; color: Theme.textSoft; text: Texts.get("lobbyPrize") }

                    CoinLabel {
                        objectName: "WinPrice"
                        height: 34
                        size: Theme.fontBody + 2
                        text: form.entry.GetFriendsWinningPrize(form.entry.playerCount, Number(fee.text))
                    }
                }
            }

            Button {
                objectName: "btnCreateRoom"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 360
                height: 76
                size: Theme.fontTitle - 2
                text: Texts.get("friendsCreateRoom")
                onClicked: form.entry.CreateRoomClick()
            }
        }
    }
}
