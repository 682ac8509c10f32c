pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

Dialog {
    id: dialog

    required property EventManage menu

    objectName: "modeScreen"
    title: Texts.get("setUpBoard")

    component Style: Tappable {
        id: style

        property alias source: picture.source

        width: 200
        height: 244

        Well {
            anchors.fill: parent
            border.width: style.checked || style.hovered ? 4 : 0
            border.color: style.checked ? Theme.accent : Theme.panelEdge
        }

        Sprite { id: picture; x: 14; y: 14; width: 172; height: 172 }

        Label { y: 190; width: parent.width; height: 44; size: Theme.fontButton; text: style.text }

        TickBadge { active: style.checked; x: parent.width - 28; y: -8; width: 36; height: 36 }
    }

    // Opened only to change the board, in a match on this device.
    Deferred {
        Row {
            spacing: Theme.gap

            Style {
                objectName: "btnNormal"
                source: "board/classic/red"
                checked: dialog.menu.modeCount === 1
                text: Texts.get("boardNormal")
                onClicked: dialog.menu.normalMode()
            }

            Style {
                objectName: "btnFancy"
                source: "board/starlight/red"
                checked: dialog.menu.modeCount === 2
                text: Texts.get("boardFancy")
                onClicked: dialog.menu.fancyMode()
            }
        }
    }
}
