pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

Backdrop {
    id: screen

    required property FBholder profile

    objectName: "fbLoginScreen"
    active: false

    Deferred {
        Item {
            anchors.fill: parent

            ModalArea { anchors.fill: parent }

            Sprite { y: 10; width: 540; height: 340; source: "menu/rays" }

            Sprite { x: 70; y: 64; width: 400; height: 218; source: "logo" }

            Sprite { x: 120; y: 296; width: 300; height: 260; source: "PictelleCharacters/Resultscrren/generic" }

            Panel {
                x: Theme.margin
                y: 548
                width: parent.width - 2 * x
                height: 352

                Label { y: 18; width: parent.width; height: 48; size: Theme.fontTitle + 2; text: Texts.get("loginHeading") }

                Label {
                    x: Theme.margin
                    y: 68
                    width: parent.width - 2 * x
                    height: 96
                    wrapMode: Text.Wrap
                    color: Theme.textSoft
                    text: Texts.get("loginHint")
                }

                Button {
                    objectName: "btnGuest"
                    x: Theme.margin
                    y: 180
                    width: parent.width - 2 * x
                    height: 70
                    sprite: "icons/play"
                    text: Texts.get("playAsGuest")
                    onClicked: screen.profile.playAsGuest()
                }

                Button {
                    objectName: "btnSignIn"
                    x: Theme.margin
                    y: 264
                    width: parent.width - 2 * x
                    colour: Theme.blue
                    sprite: "icons/user"
                    text: Texts.get("signIn")
                    onClicked: screen.profile.FBlogin()
                }
            }
        }
    }
}
