pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Meta
import Ludo.Ui

Page {
    id: page

    property alias coins: wallet.text
    readonly property alias wheelPanel: wheelPanel
    readonly property alias resultPanel: result
    readonly property alias timerText: countdownState
    readonly property alias timerObj: timerState
    readonly property alias spinAgainCaption: spinAgainState
    readonly property alias freeSpinCaption: freeSpinState

    objectName: "WheelScreen"
    title: Texts.get("wheelHeading")

    WalletBadge { id: wallet }

    FortuneWheelResult {
        id: fortune

        spinButton: hubState
        buttonSpin: spinState
        spinHint: hintState
        buttonWatchAd: videoOfferState
        btnwatchVideo: watchVideoState
        timerContainer: waitingState
        wheelPanel: page.wheelPanel
        resultPanel: result
        txtWinCoin: result.prize
        backbtn: page.backButton
        spinSound: AudioSource { clip: "spin" }
    }

    // The cool-down and the spins are kept up to date from the first visit to the menu, the wheel itself is made
    // at its first showing: what is written to these before then, it shows. The wheel's face and lights are
    // handed to the wheel's logic as they are made.
    Held { id: hubState }

    Held { id: spinState }

    Held { id: hintState }

    Held { id: waitingState }

    Held { id: spinAgainState; active: false }

    Held { id: freeSpinState }

    Held { id: timerState }

    Held { id: countdownState }

    Held { id: videoOfferState }

    Held { id: watchVideoState }

    Node {
        id: wheelPanel

        objectName: "wheelPanel"
        anchors.fill: parent

        Deferred {
            Item {
                anchors.fill: parent

                Sprite { anchors.centerIn: wheel; width: 720; height: 720; source: "rewards/rays"; opacity: 0.55 }

                PrizeWheel {
                    id: wheel

                    y: 36
                    labelAngles: fortune.labelAngles
                    hub.enabled: hubState.enabled
                    hub.onClicked: fortune.TurnWheel()
                    Component.onCompleted: {
                        fortune.circle = wheel.circle;
                        fortune.lights = wheel.lights;
                    }
                }

                Button {
                    id: spinButton

                    objectName: "ButtonSpin"
                    active: spinState.active
                    enabled: spinState.enabled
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

                Label { objectName: "spinHint"; active: spinButton.active; y: 726; width: parent.width; color: Theme.textSoft; text: hintState.text }

                Node {
                    active: waitingState.active
                    y: 600
                    width: parent.width

                    component Caption: Label { width: parent.width; height: 28; color: Theme.textSoft }

                    Caption { active: spinAgainState.active; text: Texts.get("wheelSpinAgainIn") }

                    Caption { active: freeSpinState.active; text: Texts.get("wheelFreeSpinIn") }

                    Well {
                        active: timerState.active
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 34
                        width: 236
                        height: 60
                        radius: height / 2
                        border.width: 2
                        border.color: Theme.panelLight

                        Sprite { x: 20; y: 14; width: 32; height: 32; source: "icons/clock"; colour: Theme.textSoft }

                        Label { objectName: "timerText"; x: 68; height: parent.height; size: Theme.fontTitle + 4; text: countdownState.text }
                    }
                }

                Node {
                    active: videoOfferState.active
                    y: 716
                    width: parent.width

                    Button {
                        objectName: "btnwatchVideo"
                        active: watchVideoState.active
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 400
                        colour: Theme.accent
                        sprite: "icons/video"
                        text: Texts.get("wheelWatchVideo")
                        onClicked: fortune.BtnClickWatchVideo()
                    }
                }
            }
        }
    }

    WheelResult { id: result; anchors.fill: parent; onCollected: fortune.CollectCoinMenu() }
}
