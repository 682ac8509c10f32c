pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Meta
import Ludo.Ui

Node {
    id: result

    readonly property alias prize: prize
    readonly property alias countdown: countdown

    signal collected

    objectName: "wheelResultPanel"
    active: false

    // The prize and the countdown are written to these before the panel is first made, and shown by it.
    Held { id: prize }

    Held { id: countdown }

    Deferred {
        Item {
            anchors.fill: parent

            Treasure { y: 110; width: parent.width; pictureSize: 290; source: "art/chest" }

            Label { y: 24; width: parent.width; size: Theme.fontHuge + 8; text: Texts.get("wheelYouWon") }

            Panel {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 450
                width: 340
                height: 116

                CoinLabel { objectName: "txtWinCoin"; anchors.centerIn: parent; size: 60; text: prize.text }
            }

            Button {
                objectName: "btnCollect"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 612
                width: 340
                height: 80
                radius: 24
                size: Theme.fontTitle
                text: Texts.get("rewardCollect")
                onClicked: result.collected()
            }

            Label {
                id: caption

                x: (parent.width - width - 96) / 2
                y: 714
                color: Theme.textSoft
                text: Texts.get("wheelFreeSpinIn")
            }

            Label { objectName: "resultCountdown"; anchors { left: caption.right; leftMargin: 8; baseline: caption.baseline } text: countdown.text }

            PaperBurst { x: parent.width / 2; y: 250 }
        }
    }
}
