import QtQuick
import Ludo.Engine
import Ludo.Ui

// A table: its prizes, and a button with its fee. The whole row takes the tap.
Tappable {
    id: row

    required property int index
    required property var modelData
    readonly property color colour: [Theme.blue, Theme.secondary, Theme.accent, Theme.red, "#c83fc0"][index % 5]

    objectName: modelData.name
    height: 130
    radius: Theme.radiusLarge
    text: Texts.get("lobbyEntry") + " " + modelData.fee

    Slab {
        anchors.fill: parent
        colour: row.hovered ? Theme.panelLight : Theme.panel
        radius: row.radius
        depth: 8
        sunk: row.down

        Plate {
            x: 12
            y: 12
            width: 98
            height: 98
            radius: 20
            color: row.colour

            Sprite { anchors.fill: parent; source: "menu/burst"; fill: Fill.Stretch }

            Sprite {
                anchors { fill: parent; margins: 8 }
                source: "art/" + ["coins_small", "coins_large", "chest", "trophy", "crown"][Math.min(row.index, 4)]
            }
        }

        Column {
            x: 124
            anchors.verticalCenter: parent.verticalCenter

            Label { height: 24; size: Theme.fontSmall; color: Theme.textSoft; text: Texts.get("lobbyPrize") }

            CoinLabel { objectName: "WinPrice"; size: Theme.fontTitle; text: row.modelData.prizes[0] }

            Row {
                topPadding: 4
                spacing: Theme.gap

                Repeater {
                    model: row.modelData.prizes.slice(1)

                    Row {
                        id: place

                        required property int index
                        required property int modelData

                        spacing: 2

                        Sprite { width: 28; height: 28; source: "rank/" + (place.index + 2) }

                        Label {
                            objectName: ["SecondWinPrice", "ThirdWinPrice"][place.index]
                            height: 28
                            size: Theme.fontSmall + 2
                            color: Theme.gold
                            text: place.modelData
                        }
                    }
                }
            }
        }

        Slab {
            x: parent.width - width - 14
            anchors.verticalCenter: parent.verticalCenter
            width: 132
            height: 84

            Label { y: 6; width: parent.width; height: 24; size: Theme.fontSmall + 1; text: Texts.get("lobbyEntry") }

            Well {
                x: 8
                y: 33
                width: parent.width - 2 * x
                height: 38
                radius: 13

                CoinLabel { objectName: "EntryFee"; anchors.centerIn: parent; size: Theme.fontBody + 1; text: row.modelData.fee }
            }
        }
    }
}
