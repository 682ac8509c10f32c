import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

// A gold ring that shows round a button while the button is held.
Item {
    id: holder

    property Item getCoinButton
    property Item giftButton

    Node {
        id: ring

        anchors.fill: parent
        active: false

        Plate {
            anchors.fill: parent
            radius: height / 2
            color: "transparent"
            border { width: 3; color: Theme.gold }
        }
    }

    Buttoneffect { selectedButton: ring; btngetcoin: holder.getCoinButton; btngift: holder.giftButton }
}
