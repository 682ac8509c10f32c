import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

// Who is playing, the wallet, and the way to the settings.
Item {
    id: bar

    required property EventManage menu
    required property FBholder profile
    readonly property Item picture: portrait.picture
    readonly property alias name: name
    readonly property alias flag: flag
    readonly property alias level: level
    readonly property alias coins: coins

    x: 16
    y: 16

    Tappable {
        id: player

        objectName: "btnProfile"
        width: 256
        height: 72
        text: Texts.get("profileHeading")
        onClicked: bar.profile.ShowProfileScreenforUpdate()

        Well { x: 30; y: 6; width: parent.width - x; height: 60; color: player.hovered ? Theme.panel : Theme.well }

        Portrait { id: portrait; width: 72 }

        Label {
            id: name

            objectName: "txtname"
            x: 82
            y: 9
            width: parent.width - x - 10
            height: 28
            horizontalAlignment: Text.AlignLeft
        }

        Sprite { id: flag; objectName: "country_picture"; x: 82; y: 39; width: 30; height: 21 }

        Label {
            id: levelWord

            x: 120
            y: 38
            height: 22
            size: Theme.fontSmall
            color: Theme.textSoft
            text: Texts.get("homeLevel")
        }

        Label {
            id: level

            objectName: "leveltxt"
            anchors { left: levelWord.right; leftMargin: 5; baseline: levelWord.baseline }
            size: Theme.fontSmall
            color: Theme.textSoft
        }
    }

    HoldRing { x: wallet.x - 4; y: wallet.y - 4; width: wallet.width + 8; height: wallet.height + 8; getCoinButton: wallet }

    Tappable {
        id: wallet

        objectName: "btnAddCoins"
        x: 266
        y: 10
        width: 176
        height: 52
        text: Texts.get("coins")
        onClicked: bar.menu.showStore()

        Well { anchors.fill: parent; radius: height / 2; color: wallet.hovered ? Theme.panel : Theme.well }

        CoinLabel { id: coins; objectName: "totalcoinTxt"; x: 9; width: 122; height: parent.height }

        Plate {
            x: 134
            y: 9
            width: 34
            height: 34
            radius: 17
            color: Theme.primary

            Sprite { anchors.centerIn: parent; width: 22; height: 22; source: "icons/plus" }
        }
    }

    IconButton {
        objectName: "btnSettings"
        x: 452
        y: 8
        source: "icons/settings"
        text: Texts.get("settingsHeading")
        onClicked: bar.menu.showSettingScreen()
    }
}
