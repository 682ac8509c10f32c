import QtQuick
import Ludo.Game
import Ludo.Match
import Ludo.Ui

// The fancy board, under a night sky.
OfflineBoard {
    style: "starlight"
    spreadsStacks: false

    BGAnimationHandller { uptoDown: falling; righttoleft: crossing }

    DestroyObj { id: sky }

    Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.62 }

    Comet { id: falling; x: 470; y: -60; rotation: -62; onPassed: sky.disabledUptop() }

    Comet { id: crossing; x: 580; y: 890; rotation: -6; onPassed: sky.disabledUptop() }
}
