import QtQuick
import Ludo.AppState
import Ludo.Engine
import Ludo.Game
import Ludo.Match
import Ludo.Meta
import Ludo.Online
import Ludo.Ui

Node {
    id: scene

    width: Theme.designWidth
    height: Theme.designHeight
    transform: Scale { origin.y: scene.height / 2; yScale: notch.verticalScale }

    NotchInset { id: notch }

    IphoneXBGChanges { rectTransforms: [background] }

    MemoryManager {}

    GameManager {
        id: manager

        order: 1
        playerGroupScript: [red.group, blue.group, yellow.group, green.group]
        board: table.view
        container: canvas
        result: result.screen
        diceAudio: AudioSource { clip: "dice" }
        playerSound: AudioSource {}
        quitScreen: quit
        txtofflinequitGame: quit.question
        loadingScreen: loading
        stringtoPrint: developerLabel
        waitingScreen: waiting
        winnerScreen: result
    }

    // After the manager, so that the ready message goes out from a board that is set up.
    BoardRotationHandller {
        id: screen

        order: 2
        manager: manager
        reconnectScreen: linkOverlay
        reconnectLoadingScreen: syncOverlay
        connectionLostPanel: lost
        connectionLostHeading: lost.titleLabel
        connectionLostText: lost.reason
        dummyText: notice
        leftMessagePanel: leftNotice
        matchNumber: matchNumber
        userProfilePanel: profile
        reportMatchScreen: report
        reportMatchNumber: report.matchNumber
        reportUserId: report.userId
        reportMessage: report.message
        troubleShootingPanel: TroubleShootingPanel {}
        testText: tools.testText
    }

    ChatingHandller {
        id: chat

        chatingBox: chatPanel
        inputField: chatPanel.field
        giftPanel: giftPanel
        giftContainer: bubbles.giftLayer
        giftTemplate: FlyingGift {}
    }

    HandleCanvas { id: canvas; eventSound: AudioSource {} finishCountdown: countdown }

    InGameAudioPlay { audioSource: AudioSource { clip: "music"; loop: true; volume: 0.5 } }

    RateUsHost { goRateUsPopup: rateUs }

    Sprite { id: background; width: scene.width; height: scene.height; fill: Fill.Stretch }

    BoardTable { id: table; style: "classic"; background: background; spreadsStacks: true }

    OnlineSeat { id: red; manager: manager; table: table; screen: screen; bubbleLayer: bubbles; index: 0; onGiftsAsked: group => chat.handleGifts(group) }
    OnlineSeat { id: blue; manager: manager; table: table; screen: screen; bubbleLayer: bubbles; index: 1; onGiftsAsked: group => chat.handleGifts(group) }
    OnlineSeat { id: yellow; manager: manager; table: table; screen: screen; bubbleLayer: bubbles; index: 2; onGiftsAsked: group => chat.handleGifts(group) }
    OnlineSeat { id: green; manager: manager; table: table; screen: screen; bubbleLayer: bubbles; index: 3; onGiftsAsked: group => chat.handleGifts(group) }

    IconButton {
        objectName: "btnBack"
        x: Theme.gap
        y: Theme.bannerHeight + 8
        source: "icons/back"
        text: Texts.get("back")
        onClicked: screen.handleBackButton()
    }

    IconButton {
        objectName: "btnReport"
        x: scene.width - width - Theme.gap
        y: Theme.bannerHeight + 8
        source: "icons/flag"
        text: Texts.get("reportHeading")
        onClicked: screen.openReportMatchScreen()
    }

    Label { x: 150; y: Theme.bannerHeight + 6; width: 240; size: Theme.fontSmall - 2; color: Theme.textSoft; text: Texts.get("matchNumber") }

    Label { id: matchNumber; objectName: "MatchNumber"; x: 150; y: Theme.bannerHeight + 24; width: 240; size: Theme.fontSmall }

    Button {
        objectName: "btnChat"
        x: Theme.gap
        y: scene.height - height - 14
        width: 132
        height: 52
        size: Theme.fontBody
        colour: Theme.secondary
        sprite: "icons/chat"
        text: Texts.get("chatHeading")
        onClicked: screen.handleChating()

        NewsDot { active: chat.hasNews }
    }

    Item {
        id: bubbles

        readonly property Item giftLayer: giftLayer

        Item { id: giftLayer; z: 1 }
    }

    Well {
        active: countdown.text !== ""
        anchors.centerIn: table
        width: 64
        height: width
        radius: width / 2
        border.width: 3
        border.color: Theme.ivory

        Label { id: countdown; objectName: "finishCountdown"; anchors.fill: parent; size: Theme.fontTitle }
    }

    DeveloperLabel { id: developerLabel }

    DeveloperTools { id: tools; anchors.fill: parent; screen: screen }

    ChatPanel { id: chatPanel; chat: chat }

    GiftPanel { id: giftPanel; chat: chat }

    PlayerCardDialog { id: profile; onCloseRequested: screen.closeUserProfile() }

    ReportMatchDialog { id: report; onSent: screen.sendReport(); onCloseRequested: screen.closeReportMatchScreen() }

    LoadingOverlay { id: waiting; objectName: "waitingScreen"; text: Texts.get("waitingForPlayers") }

    LoadingOverlay { id: linkOverlay; objectName: "reconnectScreen"; text: Texts.get("reconnecting") }

    LoadingOverlay { id: syncOverlay; objectName: "reconnectLoadingScreen"; opacity: linkOverlay.active ? 0 : 1; text: Texts.get("reconnecting") }

    QuitDialog { id: quit; onAnswered: leaves => screen.handleEvents(leaves ? "mainmenu" : "back") }

    Toast { id: leftNotice; objectName: "leftMessagePanel"; y: table.y + 130; border.width: 3; border.color: Theme.textDark }

    Toast { id: notice; objectName: "dummyText"; y: table.y + 330; border.width: 3; border.color: Theme.textDark }

    ConnectionLostDialog { id: lost; onAccepted: screen.handleCompleteMenu() }

    ResultPage { id: result; objectName: "winnerScreen"; container: canvas; manager: manager; onMenuRequested: screen.handleWinMenu() }

    LoadingOverlay { id: loading }

    RateUsDialog { id: rateUs }

    MessagePopup {}
}
