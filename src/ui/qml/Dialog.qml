pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine

// A modal card that eases in over a dimmed screen. Its children form a column, `innerWidth` wide.
Node {
    id: dialog

    property alias title: heading.text
    readonly property Item titleLabel: heading
    property color colour: Theme.secondary
    property real cardWidth: 460
    readonly property real innerWidth: cardWidth - 2 * Theme.margin
    property alias spacing: column.spacing
    // Shows a close button, "btnClose", that raises `closeRequested`.
    property bool closable: false
    default property alias content: column.data

    signal closeRequested

    active: false
    width: Theme.designWidth
    height: Theme.designHeight
    Accessible.role: Accessible.Dialog
    Accessible.name: title
    onVisibleChanged: if (visible && Window.window) easeIn()

    // Made at the first showing that animates: most dialogs of a scene never show.
    property ParallelAnimation easeInAnimation: null

    function easeIn() {
        if (!easeInAnimation)
            easeInAnimation = easingMaker.createObject(dialog) as ParallelAnimation;
        easeInAnimation?.restart();
    }

    Deferred {
        Item {
            anchors.fill: parent

            ModalArea { anchors.fill: parent }

            Rectangle {
                anchors.fill: parent
                color: Theme.scrim
            }
        }
    }

    Panel {
        id: card

        x: (dialog.width - width) / 2
        y: Math.round((dialog.height - height) / 2) + 12
        width: dialog.cardWidth
        height: column.y + column.height + Theme.margin

        Deferred {
            visible: heading.visible

            Slab {
                visible: heading.visible
                x: heading.x - Theme.gap
                y: heading.y
                width: heading.width + 2 * Theme.gap
                height: heading.height + depth
                radius: 22
                colour: dialog.colour
            }
        }

        Label {
            id: heading

            objectName: "HeadLine"
            visible: text.trim() !== ""
            x: 60 + Theme.gap
            y: -30
            width: card.width - 120 - 2 * Theme.gap
            height: 66 - Theme.buttonDepth
            size: Theme.fontTitle - 2
            color: Theme.ink(dialog.colour)
        }

        Deferred {
            visible: dialog.closable

            IconButton {
                objectName: "btnClose"
                active: dialog.closable
                x: card.width - 40
                y: -18
                width: Theme.touchSize
                height: Theme.touchSize + 2
                colour: Theme.danger
                source: "icons/close"
                text: Texts.get("close")
                onClicked: dialog.closeRequested()
            }
        }

        Column {
            id: column

            x: Theme.margin
            y: 60
            width: dialog.innerWidth
            spacing: 20
        }
    }

    Component {
        id: easingMaker

        ParallelAnimation {
            NumberAnimation { target: card; property: "scale"; from: 0.82; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
            NumberAnimation { target: dialog; property: "opacity"; from: 0; to: 1; duration: Theme.normal / 2 }
        }
    }
}
