import QtQuick
import Ludo.Engine
import Ludo.Ui

// The wins and losses of one kind of match.
Panel {
    id: card

    property alias picture: picture.source
    property alias title: heading.text
    readonly property alias won: won
    readonly property alias lost: lost

    width: parent.width
    height: 218

    Sprite { id: picture; x: Theme.margin; y: 14; width: 64; height: 64 }

    Label { id: heading; x: 102; y: 14; height: 64; size: Theme.fontTitle - 2 }

    component Tally: Well {
        id: tally

        property alias text: count.text
        property alias caption: caption.text
        property color colour

        y: 90
        width: 216
        height: 106

        Label { id: count; x: Theme.gap; y: 10; width: tally.width - 2 * x; height: 56; size: Theme.fontHuge; color: Qt.lighter(tally.colour, 1.3) }

        Label { id: caption; y: 66; width: tally.width; color: Theme.textSoft }
    }

    Tally { id: won; objectName: "won"; x: Theme.margin; colour: Theme.green; caption: Texts.get("statisticsWon") }

    Tally { id: lost; objectName: "lost"; x: card.width - width - Theme.margin; colour: Theme.red; caption: Texts.get("statisticsLost") }
}
