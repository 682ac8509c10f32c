import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Match
import Ludo.Ui

// The end of a match, offline and online.
Node {
    id: page

    required property var container
    required property GameManager manager
    property bool offersReplay: false
    readonly property ResultScreen screen: screen
    readonly property real rowWidth: 420

    signal menuRequested
    signal replayRequested

    active: false
    width: Theme.designWidth
    height: Theme.designHeight
    onVisibleChanged: if (visible && Window.window) easeIn.restart()

    ResultScreen {
        id: screen

        background: background
        character: character
        winPanel: win
        losePanel: lose
        headline: headline
        standings: standings
        prize: prize
        txtdoubleUp: prizeText
        doubleUpButton: doubleUp
        counters: counters
        winCount: winCount
        loseCount: loseCount
        soundImg: sound
        shareButton: share
        winsound: AudioSource {}
        crowdSound: AudioSource { clip: "coins"; volume: 0.6 }
    }

    ModalArea { anchors.fill: parent }

    IphoneXBGChanges { rectTransforms: [background] }

    Sprite { id: background; width: page.width; height: page.height; fill: Fill.Stretch }

    Column {
        id: column

        x: (page.width - width) / 2
        y: Math.round((page.height - Theme.bannerHeight - height) / 2)
        width: page.rowWidth
        spacing: 14

        Item {
            width: column.width
            height: 306

            Sprite { id: character; objectName: "character"; anchors.horizontalCenter: parent.horizontalCenter; width: 300; height: 260; opacity: win.active ? 1 : 0.85 }

            Slab {
                y: 228
                width: parent.width
                height: 78
                radius: 26
                colour: win.active ? Theme.accent : Theme.secondary

                Label {
                    id: headline

                    objectName: "Winner_Name"
                    anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
                    size: Theme.fontHuge - 4
                }
            }
        }

        Standings { id: standings; width: column.width }

        Node {
            id: win

            objectName: "win"
            width: column.width
            height: prize.active ? prize.height : 0

            Well {
                id: prize

                active: false
                width: parent.width
                height: 76

                CoinLabel {
                    id: prizeText

                    objectName: "PrizeCount"
                    x: ((doubleUp.active ? doubleUp.x : prize.width) - width) / 2
                    width: Math.min(implicitWidth, (doubleUp.active ? doubleUp.x : prize.width) - 2 * Theme.gap)
                    height: parent.height
                }

                Button {
                    id: doubleUp

                    objectName: "btndoubleup"
                    active: false
                    x: prize.width - width - 9
                    y: 9
                    width: 164
                    height: 58
                    size: Theme.fontBody - 1
                    colour: Theme.accent
                    sprite: "icons/video"
                    text: Texts.get("doubleThePrize")
                    onClicked: page.container.doubleUpCoinsWin(doubleUp)

                    DoubleUpButton { manager: page.manager }
                }
            }
        }

        Label { id: lose; objectName: "lose"; width: column.width; height: 40; size: Theme.fontButton; text: Texts.get("betterLuck") }

        Node {
            id: counters

            active: false
            width: column.width
            height: 52

            ScoreWell { id: winCount; objectName: "txtwincount"; caption: Texts.get("resultWins"); sprite: "icons/trophy" }

            ScoreWell { id: loseCount; objectName: "txtlosecount"; x: parent.width - width; caption: Texts.get("resultLosses"); sprite: "icons/flag" }
        }

        Item {
            width: column.width
            height: Theme.buttonHeight + 8

            Button {
                objectName: "btnMenu"
                y: 8
                width: page.offersReplay ? 168 : parent.width
                colour: page.offersReplay ? Theme.secondary : Theme.primary
                sprite: "icons/home"
                text: Texts.get("resultMenu")
                onClicked: page.menuRequested()
            }

            Button {
                objectName: "btnReplay"
                active: page.offersReplay
                x: parent.width - width
                y: 8
                width: parent.width - 168 - Theme.gap
                sprite: "icons/replay"
                text: Texts.get("resultReplay")
                onClicked: page.replayRequested()
            }
        }
    }

    Confetti { anchors.fill: parent; isFalling: win.visible && Window.window !== null }

    IconButton {
        id: sound

        objectName: "btnSound"
        x: Theme.margin
        y: Theme.margin
        text: Texts.get("resultSound")
        onClicked: page.container.handleSoundButton()
    }

    IconButton {
        id: share

        objectName: "btnShare"
        x: page.width - width - Theme.margin
        y: Theme.margin
        source: "icons/share"
        text: Texts.get("share")
        onClicked: page.container.handleSharingbutton()
    }

    ParallelAnimation {
        id: easeIn

        NumberAnimation { target: page; property: "opacity"; from: 0; to: 1; duration: Theme.normal }
        NumberAnimation { target: character; property: "scale"; from: 0.4; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
    }
}
