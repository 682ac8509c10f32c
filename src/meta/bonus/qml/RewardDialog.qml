pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Meta
import Ludo.Ui

// A picture, a message about coins, and the button that takes them.
Dialog {
    id: dialog

    property string picture
    property string buttonText
    property bool celebrates: false
    readonly property alias message: message

    signal claimed

    colour: Theme.accent

    Deferred {
        Treasure {
            width: dialog.innerWidth
            pictureSize: 190
            source: dialog.picture

            PaperBurst { visible: dialog.celebrates; anchors.centerIn: parent }

            Node {
                active: dialog.closable

                BackKeyHandler { onPressed: dialog.closeRequested() }
            }
        }
    }

    Label { id: message; objectName: "txtreward"; width: dialog.innerWidth; wrapMode: Text.Wrap; size: Theme.fontTitle - 2 }

    Deferred {
        Button { objectName: "btnClaim"; width: dialog.innerWidth; text: dialog.buttonText; onClicked: dialog.claimed() }
    }
}
