pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Match
import Ludo.Ui

Seat {
    id: seat

    required property BoardRotationHandller screen
    // Above the pawns.
    required property Item bubbleLayer

    // The gift button's tap; the scene hands it to the chat.
    signal giftsAsked(PlayersGroup group)

    cardWidth: 216
    panel: SeatPanel {
        userName: userName
        level: level
        flag: photo.flag
        photo: photo
        userId: userIdState
        pawnImage: pawnImageState
        timerBar: timerBar
        redOverlay: redOverlayState
        lifeIcons: [life1, life2, life3]
        connectionText: waitingState
        messageBox: bubbleState
        messageText: bubbleState
    }

    // Most matches never show these, so each is made at its first showing. Until then the panel writes to
    // these stand-ins, which the parts follow once made.
    Held { id: userIdState }

    Held { id: pawnImageState; active: false }

    Held { id: redOverlayState }

    Held { id: waitingState; active: false }

    // The bubble's look and its line, whose scale the panel animates.
    Held { id: bubbleState; active: false }

    SeatPhoto {
        id: photo

        x: seat.isLeft ? 0 : parent.width - width - 3
        width: 46

        Tappable {
            objectName: "Profile_Button"
            anchors.fill: parent
            text: Texts.get("showProfile")
            onClicked: seat.screen.showUserDetails(seat.group)
        }
    }

    Item {
        x: seat.isLeft ? 54 : 0
        width: 62

        Label { id: level; objectName: "Level"; width: parent.width; height: 22; size: Theme.fontSmall - 2; color: Theme.textSoft }

        Sprite { id: life1; objectName: "Life1"; x: 1; y: 23; width: 20; height: 20; source: "LifeIndicator/life_green" }
        Sprite { id: life2; objectName: "Life2"; x: 21; y: 23; width: 20; height: 20; source: "LifeIndicator/life_green" }
        Sprite { id: life3; objectName: "Life3"; x: 41; y: 23; width: 20; height: 20; source: "LifeIndicator/life_green" }
    }

    Label {
        id: userName

        objectName: "UserName"
        y: 46
        width: parent.width
        height: 22
        horizontalAlignment: seat.isLeft ? Text.AlignLeft : Text.AlignRight
        size: Theme.fontSmall + 1
    }

    Plate {
        id: timerBar

        property real fillAmount: 1

        objectName: "Time_Bar"
        active: false
        y: 68
        width: parent.width
        height: 10
        radius: 5
        color: Theme.night

        Item {
            width: Math.round(timerBar.width * timerBar.fillAmount)
            height: timerBar.height
            clip: true

            Sprite { width: timerBar.width; height: timerBar.height; fill: Fill.Stretch; source: "TimeBar/" + seat.colour }

            Deferred {
                visible: redOverlayState.active

                Plate {
                    id: redOverlay

                    objectName: "redOverlay"
                    active: redOverlayState.active
                    width: timerBar.width
                    height: timerBar.height
                    radius: 5
                    color: Theme.danger

                    Breathing on opacity { item: redOverlay; from: 1; to: 0.6 }
                }
            }
        }
    }

    // A bot's id would give it away, so players see none.
    Deferred {
        visible: seat.screen.isDeveloperAccount

        Label {
            objectName: "user_id"
            y: seat.isTop ? -26 : parent.height + 6
            width: parent.width
            height: 18
            size: Theme.fontSmall - 2
            color: Theme.textSoft
            text: userIdState.text
        }
    }

    // Only a table for two has room for it.
    Deferred {
        visible: pawnImageState.active

        Sprite {
            readonly property real distance: gift.active ? 143 : 99

            objectName: "Pawn_Image"
            active: pawnImageState.active
            x: seat.isLeft ? parent.width + distance : -width - distance
            y: 10
            width: 40
            height: 52
            source: "pawn/" + seat.colour
        }
    }

    Tappable {
        id: gift

        objectName: "btnGift"
        active: seat.corner !== 0
        x: seat.isLeft ? parent.width + 91 : -width - 91
        y: 14
        width: 44
        text: Texts.get("giftHeading")
        onClicked: seat.giftsAsked(seat.group)

        Sprite { anchors.centerIn: parent; width: 40; height: 40; scale: parent.down ? 0.9 : 1; source: "art/gift" }
    }

    Deferred {
        parent: seat.bubbleLayer
        visible: waitingState.active

        Toast {
            objectName: "Waiting_Time"
            active: waitingState.active
            x: seat.table.x + seat.yard.x + (seat.yard.width - width) / 2
            y: seat.table.y + seat.yard.y + (seat.yard.height - height) / 2
            border.width: 3
            border.color: Theme.textDark
            text: waitingState.text
        }
    }

    Deferred {
        parent: seat.bubbleLayer
        visible: bubbleState.active

        Plate {
            id: bubble

            objectName: "Message_Container"
            active: bubbleState.active
            x: seat.isLeft ? seat.x : seat.x + seat.width - width
            y: seat.isTop ? seat.y + seat.height + 10 : seat.y - height - 10
            width: Math.max(70, bubbleText.contentWidth + 28)
            height: bubbleText.height + 20
            radius: 16
            color: Theme.text
            border.width: 3
            border.color: Theme.textDark
            scale: bubbleState.scale
            transformOrigin: seat.isTop ? (seat.isLeft ? Item.TopLeft : Item.TopRight) : (seat.isLeft ? Item.BottomLeft : Item.BottomRight)

            Sprite {
                x: seat.isLeft ? 20 : bubble.width - width - 20
                y: seat.isTop ? -13 : bubble.height - 9
                z: -1
                width: 28
                height: 22
                rotation: seat.isTop ? 0 : 180
                source: "board/arrow"
                colour: Theme.textDark
            }

            Label {
                id: bubbleText

                objectName: "MessageText"
                anchors.centerIn: parent
                width: 220
                wrapMode: Text.Wrap
                maximumLineCount: 4
                size: Theme.fontBody - 2
                color: Theme.textDark
                text: bubbleState.text
            }
        }
    }
}
