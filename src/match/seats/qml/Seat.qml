import QtQuick
import Ludo.Engine
import Ludo.Match
import Ludo.Ui

// One colour's seat: a card beside its corner, with the die, and its pawns and marks on the table. Its children
// fill the card's other half.
Node {
    id: seat

    required property GameManager manager
    required property BoardTable table
    required property int index
    property alias panel: group.panel
    property real cardWidth: 236
    readonly property PlayersGroup group: group
    readonly property int corner: (index - table.view.lowerLeftSeat + 4) % 4
    readonly property bool isLeft: corner < 2
    readonly property bool isTop: corner % 3 !== 0
    readonly property string colour: table.colourAt(corner)
    readonly property Item card: card
    readonly property Item yard: yard
    default property alias content: details.data

    objectName: Theme.seatNames[index]
    x: isLeft ? 8 : Theme.designWidth - width - 8
    y: isTop ? table.y - height - 20 : table.y + table.height + 28
    width: cardWidth
    height: 92

    PlayersGroup {
        id: group

        manager: seat.manager
        indexNumber: seat.index
        playerScript: [pawn0.player, pawn1.player, pawn2.player, pawn3.player]
        die: die
        frames: frames
        dice: dieButton
        arrow: arrow
        diceBg: card
        winBadge: winBadge
        leftImage: leftImage
    }

    ColourDice { id: die; playerGroupScript: group; diceObj: face; useMirror: !seat.isLeft }

    Panel {
        id: card

        anchors.fill: parent
        radius: 20
        color: dieButton.active ? Theme.panelLight : Theme.well
        border.width: 3
        border.color: Theme.seat(seat.colour)

        Item {
            id: details

            x: seat.isLeft ? 9 : tray.width + 12
            y: 8
            width: card.width - tray.width - 21
            height: card.height - 16
        }

        Plate {
            id: tray

            x: seat.isLeft ? card.width - width - 7 : 7
            y: 7
            width: 78
            height: width
            radius: 15
            color: dieButton.active ? Qt.darker(Theme.seat(seat.colour), 1.15) : Theme.shadow

            Sprite {
                anchors.centerIn: parent
                width: 36
                height: width
                opacity: 0.45 * (1 - face.opacity)
                source: "emblem/" + seat.colour
                colour: Theme.seat(seat.colour)
            }

            // It lingers for a moment, so that a roll which moved nothing can still be read.
            Sprite {
                id: face

                anchors.centerIn: parent
                width: 88
                height: width
                opacity: dieButton.active ? 1 : 0

                Behavior on opacity {
                    id: fade

                    enabled: face.Window.window !== null

                    NumberAnimation { duration: fade.targetValue ? 0 : Theme.slow; easing.type: Easing.InQuart }
                }
            }

            Tappable {
                id: dieButton

                objectName: "dice"
                active: false
                anchors.fill: parent
                anchors.margins: -6
                text: Texts.get("rollTheDie")
                onClicked: die.tap()
            }

            Node {
                id: arrow

                active: false
                x: tray.width / 2
                y: seat.isTop ? -12 : tray.height + 12
                rotation: seat.isTop ? 180 : 0

                Sprite {
                    x: -width / 2
                    width: 40
                    height: 32
                    source: "board/arrow"
                    colour: Theme.seat(seat.colour)

                    Breathing on y { item: arrow; from: -4; to: 4 }
                }
            }
        }
    }

    Item {
        id: yard

        parent: seat.table.yardLayer
        x: seat.table.yardOrigin(seat.corner).x
        y: seat.table.yardOrigin(seat.corner).y
        width: seat.table.yardSize
        height: width

        Plate {
            id: frames

            objectName: "frames"
            active: false
            anchors.fill: parent
            radius: seat.table.style === "classic" ? 18 : width / 2
            color: "transparent"
            border.width: 6
            border.color: Theme.text

            Breathing on opacity { item: frames; from: 1; to: 0.15 }
        }

        YardBadge { id: winBadge; objectName: "winBadge" }

        YardBadge { id: leftImage; objectName: "Left_Image"; source: "RunAway/" + seat.colour }
    }

    Pawn { id: pawn0; parent: seat.table.pawnLayer; seat: seat; number: 0 }
    Pawn { id: pawn1; parent: seat.table.pawnLayer; seat: seat; number: 1 }
    Pawn { id: pawn2; parent: seat.table.pawnLayer; seat: seat; number: 2 }
    Pawn { id: pawn3; parent: seat.table.pawnLayer; seat: seat; number: 3 }
}
