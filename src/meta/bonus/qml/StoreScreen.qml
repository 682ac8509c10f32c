import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

// Nothing is sold for money: the store offers coins for a video.
Page {
    id: page

    required property EventManage menu
    property alias coins: wallet.text
    readonly property alias offerButton: offer

    objectName: "InAppPurchaseScreen"
    title: Texts.get("storeHeading")
    onBackRequested: menu.hidePurchaseDeviceBack()

    WalletBadge {
        id: wallet

        BackKeyHandler { onPressed: page.backRequested() }
    }

    Panel {
        y: 30
        width: parent.width
        height: 502

        Treasure { y: 64; width: parent.width; pictureSize: 210; turns: false; source: "art/coins_large" }

        Sprite { x: -12; y: -26; width: parent.width + 24; height: 92; source: "rewards/awning"; fill: Fill.Stretch }

        CoinLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 290; size: Theme.fontHuge + 6; text: "+" + offer.amount }

        Label { x: Theme.margin; y: 366; width: parent.width - 2 * x; color: Theme.textSoft; text: Texts.get("storeOffer") }

        Button {
            id: offer

            property int amount

            objectName: "GetFreeCoin"
            x: 56
            y: 412
            width: parent.width - 2 * x
            sprite: "icons/video"
            text: Texts.get("storeWatch")
            onClicked: page.menu.GetFreeCoins(false)
        }

        Well {
            active: !offer.active
            x: Theme.margin
            y: offer.y
            width: parent.width - 2 * x
            height: offer.height

            Label { anchors { fill: parent; margins: Theme.gap } text: Texts.get("storeNoOffer") }
        }
    }

    Label { y: 562; width: parent.width; size: Theme.fontButton; text: Texts.get("storeMoreWays") }

    component Way: Item {
        required property int place
        property alias picture: picture.source
        property alias text: label.text

        x: 168 * place
        y: 614
        width: 156

        Sprite { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96 }

        Label { id: label; x: 8; y: 104; width: parent.width - 2 * x; wrapMode: Text.Wrap; size: Theme.fontSmall + 2; color: Theme.textSoft }
    }

    Way { place: 0; picture: "art/wheel"; text: Texts.get("storeWayWheel") }

    Way { place: 1; picture: "art/calendar"; text: Texts.get("storeWayDaily") }

    Way { place: 2; picture: "art/trophy"; text: Texts.get("storeWayWin") }
}
