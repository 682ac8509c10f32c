pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine

// The seats of the coming match around a "versus" badge.
Item {
    id: arena

    required property int seatCount
    property bool isSearching: true
    readonly property list<QtObject> seatSlots: [first, second, third, fourth]
    // The centre of each seat, from -1 to 1 each way.
    readonly property var spots: seatCount === 2 ? [[-1, 0], [1, 0]]
                               : seatCount === 3 ? [[0, -1], [-1, 1], [1, 1]]
                               : [[-1, -1], [1, -1], [-1, 1], [1, 1]]

    component Seat: SearchSlot {
        readonly property var spot: arena.spots[place] ?? [0, 0]

        active: place < arena.spots.length
        isSearching: arena.isSearching
        side: arena.seatCount === 2 ? 164 : Math.min(150, arena.height / 2 - 66)
        x: (arena.width - width) / 2 + spot[0] * 146
        y: (arena.height - height) / 2 * (1 + spot[1])
    }

    objectName: ["Two_Player", "Three_Player"][seatCount - 2] ?? "Four_Player"

    Sprite { anchors.centerIn: versus; width: 520; height: 520; source: "menu/rays" }

    Seat { id: first; place: 0 }
    Seat { id: second; place: 1 }
    Seat { id: third; place: 2 }
    Seat { id: fourth; place: 3 }

    Sprite {
        id: versus

        anchors { centerIn: parent; verticalCenterOffset: arena.seatCount === 3 ? 44 : -20 }
        width: 112
        height: 112
        source: "art/versus"
    }
}
