import QtQuick
import Ludo.Engine
import Ludo.Ui

Dialog {
    id: dialog

    readonly property Item question: question

    signal answered(bool leaves)

    objectName: "QuitScreen"
    title: Texts.get("quitHeading")

    Label { id: question; objectName: "txtofflinequitGame"; width: dialog.innerWidth; wrapMode: Text.Wrap; size: Theme.fontBody + 2 }

    Row {
        spacing: Theme.gap

        Button { objectName: "btnYes"; width: 160; colour: Theme.danger; text: Texts.get("quitLeave"); onClicked: dialog.answered(true) }

        Button { objectName: "btnNo"; width: dialog.innerWidth - 160 - Theme.gap; text: Texts.get("quitStay"); onClicked: dialog.answered(false) }
    }
}
