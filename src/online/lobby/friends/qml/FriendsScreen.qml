pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Online
import Ludo.Ui

// Creating a friends room, or joining one. The count of players and the colour are the menu's set-up, which
// the online entry shows and asks it to change.
Page {
    id: page

    required property OnlineEntry entry
    readonly property alias createForm: createForm
    readonly property alias joinForm: joinForm
    readonly property alias choices: choices
    readonly property alias privateRoom: privateRoom
    readonly property alias details: details
    readonly property Item coins: wallet.coins

    objectName: "PlayWithFriendsScreen"
    title: Texts.get("homeFriends")
    onBackRequested: page.entry.goBack()

    // What both forms share.
    Node {
        id: choices

        width: parent.width

        Deferred {
            Item {
                anchors.fill: parent

                Choice {
                    objectName: "btnCreate"
                    width: (parent.width - Theme.gap) / 2
                    checked: createForm.active
                    sprite: "icons/plus"
                    text: Texts.get("friendsCreate")
                    onClicked: if (!checked) page.entry.GoToCreateRoom()
                }

                Choice {
                    objectName: "btnJoin"
                    x: parent.width - width
                    width: (parent.width - Theme.gap) / 2
                    checked: joinForm.active
                    sprite: "icons/door"
                    text: Texts.get("friendsJoin")
                    onClicked: if (!checked) page.entry.firstJoinClick()
                }

                FriendsColourRow { y: 432; width: parent.width; markedColour: page.entry.markedColour; onColourChosen: colour => page.entry.chooseColour(colour) }
            }
        }
    }

    CreateRoomForm {
        id: createForm

        anchors { fill: parent; topMargin: 74; bottomMargin: 12 }
        entry: page.entry
    }

    JoinRoomForm { id: joinForm; anchors.fill: createForm; entry: page.entry }

    WalletBar { id: wallet; active: choices.active || details.active; y: 624; width: parent.width }

    // The room that a match server has named.
    Node {
        id: privateRoom

        property string code

        objectName: "frdPrivateRoom"
        anchors.fill: createForm

        Deferred {
            Item {
                anchors.fill: parent

                Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 240; height: 240; source: "art/friends" }

                RoomCodeCard { y: 280; width: parent.width; entry: page.entry; code: privateRoom.code }

                Button {
                    objectName: "btnContinue"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 360
                    text: Texts.get("friendsContinue")
                    onClicked: page.entry.secondJoinClick()
                }
            }
        }
    }

    // The stakes of a room that the player cannot afford.
    Node {
        id: details

        property int fee
        property int prize

        objectName: "frdRoomMatchDetails"
        anchors.fill: createForm

        Deferred {
            Item {
                anchors.fill: parent

                Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 240; height: 240; source: "art/chest" }

                TextUpdated { objectName: "InsufficientCoinsDescription"; y: 320; width: parent.width; wrapMode: Text.Wrap; size: Theme.fontButton }

                StakesBar { y: 452; width: parent.width; fee.text: details.fee; prize.text: details.prize }

                Button {
                    objectName: "btnMainMenu"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 360
                    text: Texts.get("lobbyMainMenu")
                    onClicked: page.entry.gotoMainMenu()
                }
            }
        }
    }
}
