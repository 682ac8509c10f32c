pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Online
import Ludo.Ui

Dialog {
    id: dialog

    required property OnlineEntry entry

    objectName: "notEnoughCoinPanel"
    title: Texts.get("InsufficientCoinsHeading")
    colour: Theme.accent

    Deferred {
        Column {
            width: dialog.innerWidth
            spacing: dialog.spacing

            Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 112; height: 112; source: "art/coins_small" }

            TextUpdated { objectName: "tablesEarnHint"; width: dialog.innerWidth; wrapMode: Text.Wrap }

            Row {
                spacing: Theme.gap

                Button {
                    objectName: "btnMainMenu"
                    width: (dialog.innerWidth - Theme.gap) / 2
                    colour: Theme.secondary
                    text: Texts.get("lobbyMainMenu")
                    onClicked: dialog.entry.gotoMainMenu()
                }

                Button {
                    objectName: "btnOk"
                    width: (dialog.innerWidth - Theme.gap) / 2
                    text: Texts.get("ok")
                    onClicked: dialog.entry.showNotEnoughCoinPanel(false)
                }
            }
        }
    }
}
