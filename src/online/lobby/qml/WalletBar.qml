import QtQuick
import Ludo.Engine
import Ludo.Ui

// The player's coins, beside what they can be spent on.
Well {
    readonly property alias coins: coins

    height: 52
    radius: height / 2
    border.width: 2
    border.color: Theme.panel

    Label { x: Theme.margin; height: parent.height; color: Theme.textSoft; text: Texts.get("lobbyYourCoins") }

    CoinLabel { id: coins; objectName: "txtscore"; x: parent.width - width - Theme.margin; height: parent.height }
}
