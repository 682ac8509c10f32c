pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

// The set-up of a pass-and-play match.
Page {
    id: page

    required property EventManage menu

    objectName: "OfflineScreen"
    title: Texts.get("homeLocal")
    onBackRequested: menu.BackClick()

    Deferred {
        Item {
            anchors.fill: parent

            PlayerCountPanel { width: parent.width; count: page.menu.playerCount; counts: [2, 3, 4]; onChosen: players => page.menu.NextOfflineClick(players - page.menu.playerCount) }
        }
    }

    // The names are made at the first showing, and handed to the menu then.
    Deferred {
        Item {
            anchors.fill: parent
            Component.onCompleted: page.menu.takeNameFields([firstPair.first, secondPair.first, firstPair.second, secondPair.second],
                                                            [one.field, two.field, three.field], [seat1, seat2, seat3, seat4])

            Panel {
                y: 158
                width: parent.width
                height: 392

                Label { y: 10; width: parent.width; height: 40; size: Theme.fontBody + 2; text: Texts.get("setUpNames") }

                Node {
                    objectName: "twoPlayerColorSelection"
                    active: page.menu.playerCount === 2
                    x: 20
                    y: 56

                    PairOption {
                        id: firstPair

                        objectName: "firstSelection"
                        menu: page.menu
                        colours: ["red", "yellow"]
                        checked: page.menu.isFirstSelection
                        onClicked: page.menu.firstSelection()
                    }

                    PairOption {
                        id: secondPair

                        objectName: "secondSelection"
                        y: height + Theme.gap
                        menu: page.menu
                        colours: ["blue", "green"]
                        checked: !page.menu.isFirstSelection
                        onClicked: page.menu.secondSelection()
                    }
                }

                Node {
                    objectName: "threePlayerColorSelection"
                    active: page.menu.playerCount === 3
                    x: 20
                    y: 56

                    TrioRow { id: one; menu: page.menu; player: 0 }

                    TrioRow { id: two; menu: page.menu; player: 1 }

                    TrioRow { id: three; menu: page.menu; player: 2 }
                }

                Node {
                    component Seat: SeatNameField {
                        objectName: "name" + number
                        y: 80 * (number - 1)
                        width: 452
                        colour: Theme.seatNames[number - 1]
                    }

                    objectName: "fourPlayerColorSelection"
                    active: page.menu.playerCount === 4
                    x: 20
                    y: 64

                    Seat { id: seat1; menu: page.menu; number: 1 }

                    Seat { id: seat2; menu: page.menu; number: 2 }

                    Seat { id: seat3; menu: page.menu; number: 3 }

                    Seat { id: seat4; menu: page.menu; number: 4 }
                }
            }
        }
    }

    Deferred {
        Item {
            anchors.fill: parent

            BoardStylePanel { y: 570; width: parent.width; menu: page.menu }

            Button {
                objectName: "btnPlay"
                y: 700
                width: parent.width
                height: 82
                size: Theme.fontTitle
                sprite: "icons/play"
                text: Texts.get("play")
                onClicked: page.menu.Play()
            }
        }
    }
}
