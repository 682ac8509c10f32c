import QtQuick
import Ludo.AppState
import Ludo.Engine
import Ludo.Game
import Ludo.Meta
import Ludo.Online
import Ludo.Rest
import Ludo.Ui

Backdrop {
    // These outlive the scene.
    GameControler {}
    WebServices {}
    Roster {}
    WebSocketController {}
    VXAdSupportManager {}
    GooglePlayIntegration {}

    Splash {
        id: splash

        timebetweensplash: 0.9
        splashScreen: [logo]
        scenetoload: "MainMenu"
    }

    Item {
        id: logo

        anchors.centerIn: parent

        Sprite { anchors.centerIn: parent; width: 540; height: 540; source: "menu/rays"; fill: Fill.Stretch }

        Sprite { anchors.centerIn: parent; width: 440; height: 240; source: "logo" }
    }

    Tappable {
        objectName: "skipSplash"
        anchors.fill: parent
        focusPolicy: Qt.NoFocus
        text: Texts.get("play")
        onClicked: splash.skip()
    }
}
