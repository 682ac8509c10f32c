import QtQuick
import Ludo.Ui

// The coin total, in the top right corner of a `Page`.
Well {
    property alias text: coins.text

    x: parent.width - width + Theme.gap
    y: -76
    width: 132
    height: 46
    radius: height / 2

    CoinLabel { id: coins; objectName: "wallet"; x: 9; width: parent.width - 18; height: parent.height; size: Theme.fontBody }
}
