import QtQuick
import Ludo.Engine
import Ludo.Meta
import Ludo.Ui

// One entry of the inventory.
Sprite {
    id: card

    property InventoryScreen inventory

    width: 240
    height: 268
    fill: Fill.Stretch

    DiceContainer {
        id: entry

        containerBg: card
        diceImage: die
        designImage: design
        diceName: name
        coinPrice: buy
        diceSelected: selected
        buyButton: buy
        selectButton: select
        adButton: watch
        adCount: watch
        adSlider: progress
        remTimer: timeLeft
        unlockPeriod: period
        timer: rental
    }

    Label { id: name; objectName: "DiceName"; x: Theme.gap; y: 12; width: card.width - 2 * x; height: 32; size: Theme.fontButton }

    Sprite { id: design; x: 126; y: 62; width: 102; height: 102 }

    Sprite { id: die; x: 24; y: 54; width: 110; height: 110; rotation: -10 }

    Label { id: period; objectName: "UnlockPeriod"; y: 170; width: card.width; height: 24; size: Theme.fontSmall + 1 }

    Node {
        id: rental

        x: (card.width - 26 - timeLeft.width) / 2
        y: 170

        Sprite { y: 2; width: 20; height: 20; source: "icons/clock" }

        Label { id: timeLeft; objectName: "RemTimer"; x: 26; height: 24; size: Theme.fontSmall + 2 }
    }

    component Action: Button {
        x: 18
        y: 198
        width: 204
        height: 54
        radius: 16
        size: Theme.fontBody + 2
    }

    Action { id: buy; objectName: "BuyButton"; sprite: "coin"; onClicked: card.inventory.OnBuyButtonClicked(entry.index) }

    Action {
        id: select

        objectName: "SelectButton"
        colour: Theme.secondary
        text: Texts.get("inventorySelect")
        onClicked: card.inventory.OnSelectButtonClicked(entry.index)
    }

    Action {
        id: watch

        objectName: "AdButton"
        width: 118
        colour: Theme.accent
        sprite: "icons/video"
        onClicked: card.inventory.OnAdButtonClicked(entry.index)

        ProgressBar { id: progress; objectName: "AdSlider"; x: 126; y: 16; width: 78; height: 20; colour: Theme.accent }
    }

    Plate {
        id: selected

        objectName: "DiceSelected"
        anchors.fill: parent
        radius: 24
        color: "transparent"
        border.width: 4
        border.color: Theme.ivory

        Plate {
            x: 18
            y: 200
            width: 204
            height: 48
            radius: height / 2
            color: Theme.ivory

            Sprite { x: mark.x - 34; y: 10; width: 28; height: 28; source: "icons/check"; colour: Theme.primary }

            Label {
                id: mark

                anchors { centerIn: parent; horizontalCenterOffset: 16 }
                size: Theme.fontBody + 2
                color: Theme.textDark
                text: Texts.get("inventorySelected")
            }
        }
    }
}
