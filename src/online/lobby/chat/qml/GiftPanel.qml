pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Online
import Ludo.Ui

BottomSheet {
    id: panel

    required property ChatingHandller chat
    property string receiver
    property int coins

    objectName: "Gift_Screen"
    cardHeight: 416
    title: receiver ? Texts.get("giftFor").arg(receiver) : Texts.get("giftHeading")
    onCloseRequested: chat.showGiftPanel(false)

    // Made at the first showing.
    Deferred {
        Item {
            anchors.fill: parent

            Repeater {
                model: panel.active ? panel.chat.gifts : []

                Tappable {
                    id: gift

                    required property int index
                    required property var modelData

                    objectName: modelData.name
                    x: index % 4 * (width + 8)
                    y: Math.floor(index / 4) * (height + 8)
                    width: 120
                    height: 134
                    opacity: modelData.price < panel.coins ? 1 : 0.45
                    text: Texts.get("gift_" + modelData.name)
                    onClicked: panel.chat.OnClickGift(index)

                    Slab {
                        anchors.fill: parent
                        colour: gift.hovered ? Theme.secondary : Theme.panelLight
                        sunk: gift.down

                        Sprite { x: 20; y: 8; width: 80; height: width; source: "Gift_Icon/" + gift.modelData.name }

                        CoinLabel { x: (gift.width - width) / 2; y: 93; size: Theme.fontBody; text: gift.modelData.price }
                    }
                }
            }

            CoinLabel { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } text: panel.coins }
        }
    }
}
