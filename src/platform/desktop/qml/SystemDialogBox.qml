pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Platform
import Ludo.Ui

Dialog {
    id: box

    required property string message
    required property string positive
    required property string negative
    required property string neutral

    component Answer: Button {
        active: text !== ""
        width: box.innerWidth
        onClicked: choice.choose(objectName)
    }

    objectName: "SystemDialog"
    active: true
    z: 40
    title: Texts.get("systemDialogTitle")
    spacing: Theme.gap

    Label {
        width: box.innerWidth
        bottomPadding: Theme.gap
        wrapMode: Text.Wrap
        text: box.message

        OverlayChoice { id: choice; isModal: true }
    }

    Answer { objectName: "positive"; text: box.positive || (box.negative || box.neutral ? "" : Texts.get("ok")) }
    Answer { objectName: "negative"; text: box.negative; colour: Theme.danger }
    Answer { objectName: "neutral"; text: box.neutral; colour: Theme.secondary }
}
