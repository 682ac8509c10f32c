pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Match
import Ludo.Ui

// Two buttons in the online board's corner that only the developers' accounts get, and the test label.
Item {
    id: tools

    required property BoardRotationHandller screen
    readonly property Item testText: testText

    Node {
        objectName: "developerButtons"
        active: tools.screen.isDeveloperAccount
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.gap; bottomMargin: 14 }
        width: 104
        height: 50

        // Players never see them, so they are made for the developers alone.
        Deferred {
            Item {
                anchors.fill: parent

                IconButton {
                    objectName: "btnTestText"
                    width: 48
                    height: parent.height
                    source: "icons/info"
                    text: Texts.get("lastMessageSent")
                    onClicked: tools.screen.ShowText()
                }

                IconButton {
                    objectName: "btnTroubleShooting"
                    x: parent.width - width
                    width: 48
                    height: parent.height
                    source: "icons/warning"
                    text: Texts.get("troubleShooting")
                    onClicked: tools.screen.showTroubleShootingPanel(tools.screen.describeTurn())
                }
            }
        }
    }

    // Only the developers ever have it shown.
    Node {
        id: testText

        property string text

        objectName: "testText"
        active: false
        anchors.fill: parent

        Deferred {
            Well {
                anchors.centerIn: parent
                width: message.width + 2 * Theme.gap
                height: message.height + 2 * Theme.gap
                color: Theme.night

                Label { id: message; anchors.centerIn: parent; width: 460; size: Theme.fontSmall; wrapMode: Text.WrapAnywhere; horizontalAlignment: Text.AlignLeft; text: testText.text }
            }
        }
    }
}
