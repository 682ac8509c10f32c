import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

Page {
    id: page

    required property EventManage menu
    property alias coins: wallet.text
    readonly property alias wheelPanel: wheelPanel
    readonly property alias resultPanel: result
    readonly property alias timerText: countdown
    readonly property alias timerObj: timer
    readonly property alias spinAgainCaption: spinAgain
    readonly property alias freeSpinCaption: freeSpin

    objectName: "WheelScreen"
    title: Texts.get("wheelHeading")
    onBackRequested: menu.BackClick()

    WalletBadge { id: wallet }

    FortuneWheelResult {
        id: fortune

        circle: wheel.circle
        spinButton: wheel.hub
        lights: wheel.lights
        buttonSpin: spinNow
        spinHint: hint
        buttonWatchAd: videoOffer
        btnwatchVideo: watchVideo
        timerContainer: waiting
        wheelPanel: page.wheelPanel
        resultPanel: result
        txtWinCoin: result.prize
        backbtn: page.backButton
        spinSound: AudioSource { clip: "spin" }
    }

    Node {
        id: wheelPanel

        objectName: "wheelPanel"
        anchors.fill: parent

        Sprite { anchors.centerIn: wheel; width: 720; height: 720; source: "rewards/rays"; opacity: 0.55 }

        PrizeWheel {
            id: wheel

            y: 36
            labelAngles: fortune.labelAngles
            hub.onClicked: fortune.TurnWheel()
        }

        Button {
            id: spinNow

            objectName: "ButtonSpin"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 628
            width: 340
            height: 80
            radius: 24
            size: Theme.fontTitle
            sprite: "icons/wheel"
            text: Texts.get("wheelSpinNow")
            onClicked: fortune.spin()
        }

        Label { id: hint; objectName: "spinHint"; active: spinNow.active; y: 726; width: parent.width; color: Theme.textSoft }

        Node {
            id: waiting

            y: 600
            width: parent.width

            component Caption: Label { width: parent.width; height: 28; color: Theme.textSoft }

            Caption { id: spinAgain; active: false; text: Texts.get("wheelSpinAgainIn") }

            Caption { id: freeSpin; text: Texts.get("wheelFreeSpinIn") }

            Well {
                id: timer

                anchors.horizontalCenter: parent.horizontalCenter
                y: 34
                width: 236
                height: 60
                radius: height / 2
                border.width: 2
                border.color: Theme.panelLight

                Sprite { x: 20; y: 14; width: 32; height: 32; source: "icons/clock"; colour: Theme.textSoft }

                Label { id: countdown; objectName: "timerText"; x: 68; height: parent.height; size: Theme.fontTitle + 4 }
            }
        }

        Node {
            id: videoOffer

            y: 716
            width: parent.width

            Button {
                id: watchVideo

                objectName: "btnwatchVideo"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 400
                colour: Theme.accent
                sprite: "icons/video"
                text: Texts.get("wheelWatchVideo")
                onClicked: fortune.BtnClickWatchVideo()
            }
        }
    }

    WheelResult { id: result; anchors.fill: parent; onCollected: fortune.CollectCoinMenu() }
}
