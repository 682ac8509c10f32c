pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine

// A whole screen over the one before, with a title and a back button, "btnBack". Its children fill the space
// between the title and the bottom banner's strip.
Node {
    id: page

    property string title
    readonly property Item backButton: back
    default property alias content: body.data

    signal backRequested

    active: false
    width: Theme.designWidth
    height: Theme.designHeight
    onVisibleChanged: if (visible && Window.window) easeIn()

    // Made at the first showing that animates: most screens of a scene never show.
    property ParallelAnimation easeInAnimation: null

    function easeIn() {
        if (!easeInAnimation)
            easeInAnimation = easingMaker.createObject(page) as ParallelAnimation;
        easeInAnimation?.restart();
    }

    Deferred {
        Item {
            anchors.fill: parent

            ModalArea { anchors.fill: parent }

            Backdrop {}
        }
    }

    IconButton {
        id: back

        objectName: "btnBack"
        x: Theme.margin
        y: Theme.margin
        source: "icons/back"
        text: Texts.get("back")
        onClicked: page.backRequested()
    }

    Deferred {
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.margin
            width: parent.width - 2 * (back.x + back.width + Theme.gap)
            height: back.height - 4
            size: Theme.fontTitle + 2
            text: page.title
        }
    }

    Item {
        id: body

        anchors { fill: parent; margins: Theme.margin; topMargin: 104; bottomMargin: Theme.bannerHeight + Theme.gap }
        transform: Translate { id: slide }
    }

    Component {
        id: easingMaker

        ParallelAnimation {
            NumberAnimation { target: slide; property: "y"; from: 28; to: 0; duration: Theme.normal; easing.type: Easing.OutCubic }
            NumberAnimation { target: body; property: "opacity"; from: 0; to: 1; duration: Theme.normal }
        }
    }
}
