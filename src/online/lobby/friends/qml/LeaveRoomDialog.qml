pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Online
import Ludo.Ui

Dialog {
    id: dialog

    required property OnlineEntry entry

    objectName: "comfirmationScreen"
    title: Texts.get("friendsLeaveHeading")

    Deferred {
        Column {
            width: dialog.innerWidth
            spacing: dialog.spacing

            TextUpdated { objectName: "roomLeavingDescription"; width: dialog.innerWidth; wrapMode: Text.Wrap }

            Row {
                spacing: Theme.gap

                Button {
                    objectName: "btnYes"
                    width: (dialog.innerWidth - Theme.gap) / 2
                    colour: Theme.danger
                    text: Texts.get("yes")
                    onClicked: dialog.entry.exitFromRoomCodeScreen()
                }

                Button {
                    objectName: "btnNo"
                    width: (dialog.innerWidth - Theme.gap) / 2
                    text: Texts.get("no")
                    onClicked: dialog.entry.CancleRoomLeaving()
                }
            }
        }
    }
}
