import QtQuick
import Ludo.Engine
import Ludo.Platform
import Ludo.Ui

// A notification that slides in at the top of the window. A tap opens it.
Tappable {
    id: card

    required property string title
    required property string message

    objectName: "Notification"
    x: Theme.gap
    y: Theme.gap
    z: 30
    width: Theme.designWidth - 2 * Theme.gap
    height: Math.max(88, body.y + body.height + Theme.gap + 2)
    text: title + ". " + message
    onClicked: choice.choose("open")

    NumberAnimation on y { from: -120; to: Theme.gap; duration: Theme.slow; easing.type: Easing.OutCubic }

    OverlayChoice { id: choice }

    Panel {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.ivory
        border.width: 0
    }

    Sprite {
        x: Theme.margin - 4
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        source: "icons/bell"
        colour: Theme.accent
    }

    Label {
        id: heading

        x: 80
        y: Theme.gap
        width: card.width - x - Theme.margin
        horizontalAlignment: Text.AlignLeft
        text: card.title
        color: Theme.textDark
        size: Theme.fontBody + 2
    }

    Label {
        id: body

        anchors { left: heading.left; right: heading.right; top: heading.bottom; topMargin: 2 }
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        maximumLineCount: 3
        text: card.message
        color: Theme.textDark
        size: Theme.fontSmall + 1
    }
}
