import QtQuick
import Ludo.Engine
import Ludo.Ui

// A picture, a message and one button.
Dialog {
    id: dialog

    property alias message: label.text
    property alias picture: sprite.source
    property string buttonText: Texts.get("ok")

    signal dismissed

    Sprite {
        id: sprite

        anchors.horizontalCenter: parent.horizontalCenter
        width: 112
        height: 112
    }

    Label {
        id: label

        objectName: "Description"
        width: dialog.innerWidth
        wrapMode: Text.Wrap
    }

    Button {
        objectName: "btnOk"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 280
        text: dialog.buttonText
        onClicked: dialog.dismissed()
    }
}
