import QtQuick
import Ludo.Engine
import Ludo.Ui

// What a match costs, and what its winner gets.
Well {
    id: bar

    readonly property alias fee: fee
    readonly property alias prize: prize

    height: 80
    border.width: 2
    border.color: Theme.panel

    Label { y: 8; width: bar.width / 2; height: 24; size: Theme.fontSmall; color: Theme.textSoft; text: Texts.get("lobbyEntry") }

    CoinLabel { id: fee; objectName: "entryAmt"; x: bar.width / 4 - width / 2; y: 36 }

    Rectangle { x: bar.width / 2 - 1; y: 14; width: 2; height: bar.height - 2 * y; color: Theme.panel }

    Label { x: width; y: 8; width: bar.width / 2; height: 24; size: Theme.fontSmall; color: Theme.textSoft; text: Texts.get("lobbyPrize") }

    CoinLabel { id: prize; objectName: "winAmt"; x: bar.width * 3 / 4 - width / 2; y: 36 }
}
