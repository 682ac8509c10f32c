pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Online
import Ludo.Ui

// The tables of a random match.
Page {
    id: page

    required property OnlineEntry entry
    readonly property Item coins: wallet.coins

    objectName: "batingScreen"
    title: Texts.get("tablesHeading")
    onBackRequested: page.entry.goBack()

    RoomHandller {
        id: tables

        loadingScreen: loading
        onEntriesChanged: list.contentY = 0
    }

    WalletBar { id: wallet; width: parent.width }

    ScrollList {
        id: list

        anchors { fill: parent; topMargin: wallet.height + 20; leftMargin: -10; rightMargin: -10 }

        Repeater {
            model: tables.entries

            BetTableRow { width: list.rowWidth; onClicked: tables.choose(index) }
        }
    }

    Spinner { id: loading; active: false; anchors.centerIn: parent }
}
