pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

// The set-up of a match against the computer, and of an online one.
Page {
    id: page

    required property EventManage menu

    objectName: "ComputerScreen"
    title: menu.isOnlineSetUp ? Texts.get("homeOnline") : Texts.get("homeComputer")
    onBackRequested: menu.BackClick()

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -12
        width: height
        height: count.y + 4
        source: page.menu.isOnlineSetUp ? "art/online" : "art/computer"
    }

    PlayerCountPanel {
        id: count

        y: page.menu.isOnlineSetUp ? 220 : 132
        width: parent.width
        count: page.menu.playerCount
        counts: [2, 4]
        onChosen: players => page.menu.NextOfflineClick(players - page.menu.playerCount)
    }

    // Only a match on this device offers a choice of board, so online visits never see it.
    Deferred {
        visible: !page.menu.isOnlineSetUp

        BoardStylePanel { active: !page.menu.isOnlineSetUp; y: 290; width: parent.width; menu: page.menu }
    }

    ColourPanel { y: page.menu.isOnlineSetUp ? 378 : 414; width: parent.width; menu: page.menu }
}
