pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Ui

// A picture, a message and one button.
Dialog {
    id: dialog

    property string message
    property string picture
    property string buttonText: Texts.get("ok")

    signal dismissed

    Deferred {
        Column {
            width: dialog.innerWidth
            spacing: dialog.spacing

            Sprite {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 112
                height: 112
                source: dialog.picture
            }

            Label {
                objectName: "Description"
                width: dialog.innerWidth
                wrapMode: Text.Wrap
                text: dialog.message
            }

            Button {
                objectName: "btnOk"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 280
                text: dialog.buttonText
                onClicked: dialog.dismissed()
            }
        }
    }
}
