pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Ui

Dialog {
    id: dialog

    // Null until the dialog first shows.
    property Item question: null

    signal answered(bool leaves)

    objectName: "QuitScreen"
    title: Texts.get("quitHeading")

    // Most matches end without a wish to leave, so the body is made at the first showing.
    Deferred {
        Column {
            width: dialog.innerWidth
            spacing: dialog.spacing
            Component.onCompleted: dialog.question = question

            Label { id: question; objectName: "txtofflinequitGame"; width: dialog.innerWidth; wrapMode: Text.Wrap; size: Theme.fontBody + 2 }

            Row {
                spacing: Theme.gap

                Button { objectName: "btnYes"; width: 160; colour: Theme.danger; text: Texts.get("quitLeave"); onClicked: dialog.answered(true) }

                Button { objectName: "btnNo"; width: dialog.innerWidth - 160 - Theme.gap; text: Texts.get("quitStay"); onClicked: dialog.answered(false) }
            }
        }
    }
}
