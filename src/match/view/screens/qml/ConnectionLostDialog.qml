import QtQuick
import Ludo.Engine
import Ludo.Ui

Dialog {
    id: dialog

    readonly property Item reason: reason

    signal accepted

    objectName: "connectionLostPanel"
    colour: Theme.danger

    Sprite { width: dialog.innerWidth; height: 120; source: "art/no_connection" }

    Label { id: reason; objectName: "Text"; width: dialog.innerWidth; wrapMode: Text.Wrap; size: Theme.fontBody + 2 }

    Button { objectName: "btnMenu"; width: dialog.innerWidth; sprite: "icons/home"; text: Texts.get("resultMenu"); onClicked: dialog.accepted() }
}
