import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

// Shows the chosen board, and opens the choice.
Panel {
    id: panel

    required property EventManage menu
    readonly property bool isFancy: menu.modeCount === 2

    height: 104

    Sprite { x: 16; y: 14; width: 76; height: 76; source: panel.isFancy ? "board/starlight/red" : "board/classic/red" }

    Label { x: 108; y: 20; height: 26; size: Theme.fontSmall + 1; color: Theme.textSoft; text: Texts.get("setUpBoard") }

    Label {
        objectName: "boardName"
        x: 108
        y: 46
        height: 36
        size: Theme.fontButton
        text: panel.isFancy ? Texts.get("boardFancy") : Texts.get("boardNormal")
    }

    Button {
        objectName: "btnMode"
        x: panel.width - width - 20
        y: 24
        width: 150
        height: 58
        size: Theme.fontBody + 2
        colour: Theme.secondary
        text: Texts.get("setUpBoardChange")
        onClicked: panel.menu.mode()
    }
}
