pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Ui

Dialog {
    id: dialog

    // Null until the dialog first shows.
    property Item reason: null

    signal accepted

    objectName: "connectionLostPanel"
    colour: Theme.danger

    // Made at the first showing, which most matches never reach.
    Deferred {
        Column {
            width: dialog.innerWidth
            spacing: dialog.spacing
            Component.onCompleted: dialog.reason = reason

            Sprite { width: dialog.innerWidth; height: 120; source: "art/no_connection" }

            Label { id: reason; objectName: "Text"; width: dialog.innerWidth; wrapMode: Text.Wrap; size: Theme.fontBody + 2 }

            Button { objectName: "btnMenu"; width: dialog.innerWidth; sprite: "icons/home"; text: Texts.get("resultMenu"); onClicked: dialog.accepted() }
        }
    }
}
