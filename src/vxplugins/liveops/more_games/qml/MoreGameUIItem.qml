import QtQuick
import Ludo.Engine
import Ludo.Ui

// One promoted game. The whole card and its button both open the store. In a lower window the banner keeps its
// size and its middle, and the button stays at the foot.
Tappable {
    id: item

    required property var card

    width: 400
    radius: Theme.radiusLarge
    text: card.name

    // As the panel's controls do: a feed that leaves a colour out would make the button invisible.
    function shade(name, fallback) {
        return card[name].a > 0 ? card[name] : fallback;
    }

    Panel {
        anchors { fill: parent; margins: -4 }
        radius: item.radius + 4
        color: Theme.ivory
        border.width: 0
    }

    Sprite {
        anchors.fill: parent
        source: item.card.banner
        fill: Fill.Crop
        radius: item.radius
    }

    Tappable {
        id: download

        objectName: "btnDownload"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        width: 260
        height: Theme.buttonHeight
        text: item.card.buttonText
        onClicked: item.clicked()

        Slab {
            id: plate

            objectName: "downloadPlate"
            anchors.fill: parent
            colour: item.shade("buttonColour", Theme.primary)
            sunk: download.down

            Label {
                objectName: "downloadText"
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                text: download.text
                size: Theme.fontButton + 2
                color: item.shade("buttonTextColour", Theme.ink(plate.colour))
            }
        }
    }
}
