import QtQuick
import Ludo.Engine
import Ludo.Match
import Ludo.Ui

Seat {
    id: seat

    readonly property SeatPhoto photo: photo
    readonly property Item dark: dark

    SeatPhoto { id: photo; x: seat.isLeft ? 0 : parent.width - width - 3 }

    Sprite {
        x: seat.isLeft ? 72 : parent.width - width - 72
        y: 2
        width: 35
        height: 46
        source: "pawn/" + seat.colour
    }

    Label {
        objectName: "playerName"
        y: 53
        width: parent.width
        height: 24
        horizontalAlignment: seat.isLeft ? Text.AlignLeft : Text.AlignRight
        size: Theme.fontBody - 1
        text: Texts.display(seat.group.winnerName)
    }

    Plate {
        id: dark

        objectName: "dark"
        parent: seat.yard
        active: false
        anchors { fill: parent; margins: 1 }
        radius: seat.table.style === "classic" ? 18 : width / 2
        color: Qt.alpha(Theme.night, 0.55)
    }
}
