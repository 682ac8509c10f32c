import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

Backdrop {
    // These outlive the scene.
    GameControler {}
    WebServices {}
    WebSocketController {}
    VXAdSupportManager {}

    Splash {
        id: splash

        timebetweensplash: 0.9
        splashScreen: [logo]
        scenetoload: "MainMenu"
    }

    Sprite {
        id: logo

        anchors.centerIn: parent
        width: 440
        height: 240
        source: "logo"
    }

    Tappable {
        objectName: "skipSplash"
        anchors.fill: parent
        focusPolicy: Qt.NoFocus
        text: Texts.get("play")
        onClicked: splash.skip()
    }
}
