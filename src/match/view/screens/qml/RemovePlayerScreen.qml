import QtQuick
import Ludo.Engine
import Ludo.Match
import Ludo.Ui

// Takes a player out of a pass-and-play match: first who, then whether.
Node {
    id: screen

    required property ComputerBoardHandler handler
    // In turn order.
    required property list<PlayersGroup> seats
    readonly property Item choice: choice
    readonly property Item confirmation: confirmation
    readonly property Item pawn: pawn
    readonly property list<QtObject> buttons: [red, blue, yellow, green]

    objectName: "RemovePlayerScreen"
    active: false

    component SeatButton: Button {
        required property int seat
        required property var screen
        readonly property PlayersGroup group: screen.seats[seat] ?? null

        objectName: Theme.seatNames[seat]
        width: screen.choice.innerWidth
        enabled: group !== null && !group.isOutOfMatch
        colour: Theme.seat(objectName)
        sprite: "emblem/" + Theme.seatNames[seat]
        text: group && group.winnerName ? Texts.display(group.winnerName) : Texts.get(Theme.seatNames[seat])
        onClicked: screen.handler.handleRemovePlayerEvent(objectName)
    }

    Dialog {
        id: choice

        objectName: "Bg"
        title: Texts.get("removeHeading")
        spacing: Theme.gap
        closable: true
        onCloseRequested: screen.handler.handleRemovePlayerEvent("back")

        Label { width: choice.innerWidth; height: 36; text: Texts.get("removeWho") }

        SeatButton { id: red; screen: screen; seat: 0 }
        SeatButton { id: blue; screen: screen; seat: 1 }
        SeatButton { id: yellow; screen: screen; seat: 2 }
        SeatButton { id: green; screen: screen; seat: 3 }

        Button {
            objectName: "btnEndMatch"
            width: choice.innerWidth
            height: 54
            size: Theme.fontBody
            colour: Theme.panelLight
            sprite: "icons/exit"
            text: Texts.get("removeEndMatch")
            onClicked: screen.handler.handleRemovePlayerEvent("menu")
        }
    }

    Dialog {
        id: confirmation

        property string playerName

        objectName: "ExitPlayer"
        title: Texts.get("removeHeading")

        Sprite { id: pawn; width: confirmation.innerWidth; height: 100 }

        Label {
            width: confirmation.innerWidth
            wrapMode: Text.Wrap
            size: Theme.fontBody + 2
            text: Texts.get("removeQuestion").arg(confirmation.playerName)
        }

        Row {
            spacing: Theme.gap

            Button {
                objectName: "btnYes"
                width: (confirmation.innerWidth - Theme.gap) / 2
                colour: Theme.danger
                text: Texts.get("yes")
                onClicked: screen.handler.handleRemovePlayerEvent("yes")
            }

            Button {
                objectName: "btnNo"
                width: (confirmation.innerWidth - Theme.gap) / 2
                text: Texts.get("no")
                onClicked: screen.handler.handleRemovePlayerEvent("no")
            }
        }
    }
}
