import QtQuick
import Ludo.Engine
import Ludo.Online
import Ludo.Ui

// Waiting for the players of a random match or of a friends room.
Page {
    id: page

    required property OnlineEntry entry
    readonly property alias startButton: start
    property bool isFriendsRoom: false
    property bool isStarting: false
    property int seatCount: 2
    property alias roomCode: codeCard.code
    readonly property bool isWaiting: !isStarting && !status.active && !timeOut.active

    objectName: "onlinePlayerSearchingScreen"
    title: isFriendsRoom ? Texts.get("searchRoomHeading") : Texts.get("searchHeading")
    onBackRequested: page.entry.goBack()

    OnlinePlayerDataManager {
        onlineMultiplyerPanel: page
        // Copied: a compiled binding cannot take one list property for another.
        seatSlots: Array.from(seats.seatSlots)
        txtconnection: status
        timerObj: timer
        timerText: time
        txtplayer: playersOnline
        lblTimeOut: timeOut
        frdEntryAmount: stakes.fee
        frdWinningPrize: stakes.prize
        frdWillStartGame: whoStarts
        foundSound: AudioSource { clip: "found" }
    }

    SearchSeats {
        id: seats

        y: stakes.y + stakes.height + (page.isFriendsRoom ? 24 : 40)
        width: parent.width
        height: timer.y - y - (page.isFriendsRoom ? 8 : 24)
        seatCount: page.seatCount
        isSearching: !timeOut.active
    }

    RoomCodeCard { id: codeCard; active: page.isFriendsRoom; y: -4; width: parent.width; entry: page.entry }

    StakesBar { id: stakes; y: page.isFriendsRoom ? codeCard.height + Theme.gap + 2 : 0; width: parent.width }

    Well {
        id: timer

        objectName: "Time_Background"
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.isFriendsRoom ? 646 : 604
        width: 196
        height: 60
        radius: height / 2
        border.width: 2
        border.color: Theme.panelEdge

        Sprite { x: 20; y: 14; width: 32; height: 32; source: "icons/clock"; colour: Theme.accent }

        Label { id: time; objectName: "lblTime"; x: 66; height: parent.height; size: Theme.fontTitle + 4 }
    }

    // One line at a time says how things stand.
    Item {
        y: timer.y + timer.height + 14
        width: parent.width
        height: Theme.buttonHeight

        Label { id: status; objectName: "txtconnection"; visible: active && !timeOut.active; anchors.fill: parent; size: Theme.fontButton }

        TextUpdated { objectName: "txtsearchingplayer"; active: page.isWaiting && !page.isFriendsRoom; anchors.fill: parent; size: Theme.fontButton }

        Label { id: whoStarts; objectName: "txtWillStartGame"; active: page.isWaiting && page.isFriendsRoom; anchors.fill: parent; size: Theme.fontButton }

        TextUpdated { objectName: "searchGetReady"; active: page.isStarting && !timeOut.active; anchors.fill: parent; size: Theme.fontTitle + 4 }

        Label { id: timeOut; objectName: "lblTimeOut"; active: false; anchors.fill: parent; size: Theme.fontTitle; color: Theme.accent }

        Button {
            id: start

            objectName: "frdStartBtn"
            active: false
            visible: active && page.isWaiting
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
            sprite: "icons/play"
            text: Texts.get("searchStart")
            onClicked: page.entry.StartFriendMatch()
        }
    }

    Well {
        objectName: "PlayersOnline"
        active: playersOnline.text !== ""
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: playersOnline.x + playersOnline.width + 18
        height: 36
        radius: height / 2

        Plate { x: 14; y: 12; width: 12; height: 12; radius: 6; color: Theme.primary }

        Label { id: playersOnline; objectName: "Online"; x: 34; height: parent.height; size: Theme.fontSmall + 1; color: Theme.textSoft }
    }
}
