import QtQuick
import Ludo.AppState
import Ludo.Engine
import Ludo.Game
import Ludo.Match
import Ludo.Meta
import Ludo.Ui

// A match against the computer or pass-and-play. Its children lie between the background and the board.
Node {
    id: scene

    property alias style: table.style
    property alias spreadsStacks: table.spreadsStacks
    default property alias scenery: scenery.data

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
        container: container
        result: result.screen
        diceAudio: AudioSource { clip: "dice" }
        playerSound: AudioSource {}
        quitScreen: quit
        txtofflinequitGame: quit.question
        loadingScreen: loading
        stringtoPrint: developerLabel
        btnPlayerExit: exitButton
        btnPlayerRunAway: removeButton
        removePlayerScreen: removal
        removeChoice: removal.choice
        removeConfirmation: removal.confirmation
    }

    ComputerBoardHandler {
        id: handler

        manager: manager
        photos: [red.photo, blue.photo, yellow.photo, green.photo]
        flags: [red.photo.flag, blue.photo.flag, yellow.photo.flag, green.photo.flag]
        darkOverlays: [red.dark, blue.dark, yellow.dark, green.dark]
        // Copied: a compiled binding cannot take one list property for another.
        removeButtons: Array.from(removal.buttons)
        currentPawnImg: removal.pawn
        diceTuto: diceHint
        tokenTuto: tokenHint
    }

    MatchContainer { id: container; eventSound: AudioSource {} }

    InGameAudioPlay { audioSource: AudioSource { clip: "music"; loop: true; volume: 0.5 } }

    RateUsHost { goRateUsPopup: rateUs }

    Sprite { id: background; width: scene.width; height: scene.height; fill: Fill.Stretch }

    Item { id: scenery; anchors.fill: parent }

    BoardTable { id: table; style: "classic"; background: background }

    OfflineSeat { id: red; manager: manager; table: table; index: 0 }
    OfflineSeat { id: blue; manager: manager; table: table; index: 1 }
    OfflineSeat { id: yellow; manager: manager; table: table; index: 2 }
    OfflineSeat { id: green; manager: manager; table: table; index: 3 }

    IconButton {
        objectName: "btnBack"
        x: Theme.gap
        y: Theme.bannerHeight + 8
        source: "icons/back"
        text: Texts.get("back")
        onClicked: handler.handleBackButton()
    }

    IconButton {
        id: removeButton

        objectName: "btnPlayerRunAway"
        x: scene.width - width - Theme.gap
        y: Theme.bannerHeight + 8
        source: "icons/user_minus"
        text: Texts.get("removeHeading")
        onClicked: manager.RunAwayFromLocalMultiplayer()
    }

    // Where the card of the player, who has finished, used to be.
    Button {
        id: exitButton

        objectName: "btnPlayerExit"
        active: false
        x: Theme.gap
        y: table.y + table.height + 42
        width: 232
        colour: Theme.accent
        sprite: "icons/trophy"
        text: Texts.get("collectPrize")
        onClicked: manager.ExitFromGameAfterWin()
    }

    BoardHint { id: diceHint; objectName: "DiceTuto"; x: 202; y: table.y + table.height + 98; text: Texts.get("diceHint") }

    BoardHint { id: tokenHint; objectName: "TokenTuto"; x: table.x + 48; y: table.y + 466; text: Texts.get("tokenHint") }

    DeveloperLabel { id: developerLabel }

    RemovePlayerScreen { id: removal; handler: handler; seats: [red.group, blue.group, yellow.group, green.group] }

    QuitDialog { id: quit; onAnswered: leaves => handler.handleQuit(leaves ? "yes" : "no") }

    ResultPage {
        id: result

        objectName: "GameCompleteScreen"
        container: container
        manager: manager
        offersReplay: true
        onMenuRequested: handler.goMainMenu()
        onReplayRequested: container.replayMatch()
    }

    LoadingOverlay { id: loading }

    RateUsDialog { id: rateUs }

    MessagePopup {}
}
