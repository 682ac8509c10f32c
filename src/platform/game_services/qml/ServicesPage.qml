import QtQuick
import Ludo.Engine
import Ludo.Platform
import Ludo.Ui

// A screen of the game services, above whatever the game shows.
Page {
    id: page

    required property var entries

    active: true
    z: 20
    onBackRequested: choice.choose("back")

    Item {
        OverlayChoice { id: choice }

        BackKeyHandler { onPressed: page.backRequested() }
    }
}
