import QtQuick
import Ludo.Engine
import Ludo.Match
import Ludo.Ui

// A pawn stands on this item's position.
Item {
    id: pawn

    required property var seat
    required property int number
    readonly property Player player: player

    objectName: seat.objectName + "Pawn" + (number + 1)
    visible: seat.active
    // Among equals, the one nearer to the player covers the one behind.
    z: seat.group.drawingLayer * 100 + player.sortingOrder + y / 1000

    Player {
        id: player

        playerGroupScript: pawn.seat.group
        pawnNumber: pawn.number
        picture: picture
        imgPlayerObj: body
        blinkObj: ring
        boxCollider: tapArea
    }

    Node {
        id: picture

        Sprite {
            id: ring

            active: false
            anchors.centerIn: parent
            width: 52
            height: width
            source: "board/ring"

            Breathing on scale { item: ring; from: 0.9; to: 1.15 }
        }

        Item {
            id: body

            Sprite {
                x: -23
                y: -44
                width: 46
                height: 60
                source: "pawn/" + pawn.seat.colour
            }
        }
    }

    Tappable {
        id: tapArea

        objectName: "pawn"
        active: false
        x: -width / 2
        // Up to the head of a pawn in its yard; on the track that would cover the square behind.
        y: picture.scale > 0.95 ? -44 : -28
        width: 44
        height: 18 - y
        text: Texts.get("moveThisPawn")
        onClicked: player.OnClickEvent()
    }
}
