pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Meta
import Ludo.Ui

// Nothing is sold for money: the store offers coins for a video.
Page {
    id: page

    property string coins

    /// As the content is made, before the showing that made it returns.
    signal partsMade(Item offer, Item daily)
    signal freeCoinsRequested
    signal wheelChosen
    signal dailyBonusChosen
    signal onlineTablesChosen

    objectName: "InAppPurchaseScreen"
    title: Texts.get("storeHeading")

    // A way that can be taken now opens its screen; one that cannot looks like a notice, not a button.
    component Way: Tappable {
        id: way

        required property int place
        property bool acts: true
        property alias picture: picture.source
        property alias caption: label.text

        x: place * (width + Theme.gap)
        y: 606
        width: (parent.width - 2 * Theme.gap) / 3
        height: 176
        enabled: acts
        radius: Theme.radiusLarge

        Well {
            active: way.acts
            anchors.fill: parent
            radius: way.radius
            color: way.down ? Theme.well : way.hovered ? Theme.panelLight : Theme.panel
            border.width: 2
            border.color: Theme.panelEdge
        }

        Sprite { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 88; height: 88; opacity: way.acts ? 1 : 0.55; scale: way.down ? 0.92 : 1 }

        Sprite { active: way.acts; x: parent.width - width - 8; y: 8; width: 24; height: 24; source: "icons/next"; colour: Theme.textSoft }

        Label { id: label; x: 8; y: 104; width: parent.width - 2 * x; height: 62; wrapMode: Text.Wrap; size: Theme.fontSmall + 2; color: way.acts ? Theme.text : Theme.textSoft }
    }

    // Made at the first showing, when it hands out the offer and the daily way.
    Deferred {
        Item {
            anchors.fill: parent
            Component.onCompleted: page.partsMade(offer, daily)

            WalletBadge {
                text: page.coins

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
                    onClicked: page.freeCoinsRequested()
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

            Way { objectName: "wayWheel"; place: 0; picture: "art/wheel"; text: caption; caption: Texts.get("storeWayWheel"); onClicked: page.wheelChosen() }

            Way {
                id: daily

                objectName: "wayDaily"
                place: 1
                picture: "art/calendar"
                text: caption
                caption: acts ? Texts.get("storeWayDaily") : Texts.get("storeWayDailyLater")
                onClicked: page.dailyBonusChosen()
            }

            Way { objectName: "wayWin"; place: 2; picture: "art/trophy"; text: caption; caption: Texts.get("storeWayWin"); onClicked: page.onlineTablesChosen() }
        }
    }
}
