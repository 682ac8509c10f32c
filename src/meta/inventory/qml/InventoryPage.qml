pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Meta
import Ludo.Ui

Page {
    id: page


    objectName: "InventoyScreen"
    title: Texts.get("inventoryHeading")

    WalletBadge { id: wallet }

    component Mascot: DiceInfo {
        required property string name

        diceImage: "Dice/" + name + "_1/5"
        containerBg: "rewards/card_" + name
        designBg: "PictelleCharacters/" + name
    }

    Deferred {
        Item {
            anchors.fill: parent

            InventoryScreen {
                id: skins

                contentParent: cards
                totalCoinsText: wallet
                diceContainer: Component { DiceCard { inventory: skins } }
                listOfDiceInfo: [
                    DiceInfo { diceType: 0; diceImage: "Dice/red/5"; containerBg: "rewards/card_classic"; designBg: "pawn/red" },
                    Mascot { diceType: 1; name: "zorvan"; headingColor: "#dcffe6" },
                    Mascot { diceType: 2; name: "lumette"; headingColor: "#ffe6ec" },
                    Mascot { diceType: 3; name: "kadet"; headingColor: "#dff4ff" },
                    Mascot { diceType: 4; name: "pellum"; headingColor: "#fff3c4" }
                ]
            }

            ScrollList {
                id: list

                x: -10
                width: parent.width + 20
                height: parent.height + Theme.bannerHeight

                Grid { id: cards; columns: 2; spacing: Theme.gap }
            }
        }
    }
}
