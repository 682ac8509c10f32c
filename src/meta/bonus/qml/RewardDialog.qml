import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

// A picture, a message about coins, and the button that takes them.
Dialog {
    id: dialog

    property alias picture: treasure.source
    property alias buttonText: claim.text
    property bool celebrates: false
    readonly property alias message: message

    signal claimed

    colour: Theme.accent

    Treasure {
        id: treasure

        width: dialog.innerWidth
        pictureSize: 190

        PaperBurst { visible: dialog.celebrates; anchors.centerIn: parent }

        Node {
            active: dialog.closable

            BackKeyHandler { onPressed: dialog.closeRequested() }
        }
    }

    Label { id: message; objectName: "txtreward"; width: dialog.innerWidth; wrapMode: Text.Wrap; size: Theme.fontTitle - 2 }

    Button { id: claim; objectName: "btnClaim"; width: dialog.innerWidth; onClicked: dialog.claimed() }
}
