import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

Node {
    width: Theme.designWidth
    height: Theme.designHeight

    EventManage {
        id: eventManage

        loadingScreen: loading
        totalcoinTxt: coins
        leveltxt: level
        exitScreen: exit
        eventSound: AudioSource {}
    }

    Backdrop {}

    Well {
        x: Theme.margin
        y: Theme.margin
        width: 56
        height: 48

        Label { id: level; anchors.fill: parent }
    }

    Well {
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        width: 160
        height: 48

        CoinLabel { id: coins; objectName: "totalcoinTxt"; anchors { fill: parent; margins: 8 } }
    }

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        width: 440
        height: 240
        source: "logo"
    }

    ExitDialog { id: exit; menu: eventManage }

    LoadingOverlay { id: loading }

    MessagePopup {}
}
