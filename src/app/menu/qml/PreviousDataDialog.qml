pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

Dialog {
    id: dialog

    required property EventManage menu
    property string userName
    property int coins

    objectName: "previousDataAvailableScreen"
    title: Texts.get("previousDataHeading")
    spacing: 16

    Deferred {
        Column {
            width: dialog.innerWidth
            spacing: dialog.spacing

            Well {
                width: dialog.innerWidth
                height: 124

                Sprite { x: 16; y: 10; width: 104; height: 104; source: "art/chest" }

                Label {
                    x: 136
                    y: 22
                    width: parent.width - x - Theme.gap
                    horizontalAlignment: Text.AlignLeft
                    size: Theme.fontButton
                    text: dialog.userName
                }

                CoinLabel { x: 136; y: 66; text: dialog.coins }
            }

            Label {
                width: dialog.innerWidth
                wrapMode: Text.Wrap
                text: Texts.get("previousDataQuestion")
            }

            Button {
                objectName: "btnYes"
                width: dialog.innerWidth
                text: Texts.get("previousDataUse")
                onClicked: dialog.menu.onClickOnPreviousDataAvailablePopUp(true)
            }

            Button {
                objectName: "btnNo"
                width: dialog.innerWidth
                colour: Theme.danger
                text: Texts.get("previousDataReset")
                onClicked: dialog.menu.onClickOnPreviousDataAvailablePopUp(false)
            }
        }
    }
}
