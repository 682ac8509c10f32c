import QtQuick
import Ludo.AppState
import Ludo.Engine
import Ludo.Ui

// The app-wide popup. A scene puts it last, above everything else.
Node {
    MessageScript {
        id: script

        dialog: box
        headLine: box.titleLabel
        description: message
    }

    Dialog {
        id: box

        objectName: "MessagePopup"

        Label {
            id: message

            objectName: "Description"
            width: box.innerWidth
            wrapMode: Text.Wrap
        }

        Button {
            objectName: "btnOk"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.get("ok")
            onClicked: script.handleButton()
        }
    }
}
