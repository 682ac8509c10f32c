import QtQuick
import Ludo.Engine
import Ludo.Ui

// A count of wins or losses.
Well {
    id: score

    property alias text: count.text
    property alias caption: caption.text
    property alias sprite: icon.source

    width: (parent.width - Theme.gap) / 2
    height: 52

    Sprite { id: icon; x: 14; y: 12; width: 28; height: 28; colour: Theme.textSoft }

    Label { id: caption; x: 50; width: 80; height: score.height; horizontalAlignment: Text.AlignLeft; color: Theme.textSoft }

    Label { id: count; x: 130; width: score.width - x - 16; height: score.height; horizontalAlignment: Text.AlignRight; size: Theme.fontButton }
}
