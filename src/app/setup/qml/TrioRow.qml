pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

// One of three local players: a name and the choice of a colour.
Well {
    id: row

    required property EventManage menu
    required property int player
    readonly property alias field: field

    objectName: "player" + (player + 1)
    y: player * (height + Theme.gap)
    width: 452
    height: 97

    SeatNameField {
        id: field

        objectName: "name" + number
        x: 12
        y: 18
        width: 222
        menu: row.menu
        colour: row.menu.threePlayerColours[row.player]
        number: row.player + 1
    }

    Repeater {
        model: row.visible ? Theme.seatNames : []

        Tappable {
            id: swatch

            required property int index
            required property string modelData

            objectName: modelData
            x: 242 + 51 * index
            y: 24
            radius: width / 2
            checked: field.colour === modelData
            text: Texts.get(modelData)
            onClicked: row.menu.PlayerChooseColor(row.player, modelData)

            Plate {
                anchors.fill: parent
                radius: swatch.radius
                scale: swatch.checked ? 1 : 0.8
                opacity: swatch.checked || swatch.hovered ? 1 : 0.6
                color: Theme.seat(swatch.modelData)
                border.width: swatch.checked ? 3 : 0
                border.color: Theme.text

                Sprite { anchors.centerIn: parent; width: 26; height: 26; source: "emblem/" + swatch.modelData }
            }
        }
    }
}
