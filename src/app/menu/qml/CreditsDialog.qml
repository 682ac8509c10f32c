pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

Dialog {
    id: dialog

    required property EventManage menu

    objectName: "CreditScreen"
    title: Texts.get("creditsHeading")
    closable: true
    onCloseRequested: menu.HideCreditScreen()

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 220; height: 120; source: "logo" }

    Repeater {
        model: !dialog.active ? [] : [
            { key: "creditsGame", names: "Brightreel" },
            { key: "creditsFonts", names: "Quicksand, Noto Sans Devanagari" },
            { key: "creditsCountries", names: "iso-codes, iso-flags" },
            { key: "creditsLibraries", names: "Qt, Boost, SQLite, OpenSSL, zlib, JSON for Modern C++" }
        ]

        Column {
            id: credit

            required property var modelData

            Label { width: dialog.innerWidth; size: Theme.fontSmall; color: Theme.textSoft; text: Texts.get(credit.modelData.key) }

            Label { width: dialog.innerWidth; wrapMode: Text.Wrap; text: credit.modelData.names }
        }
    }
}
