import QtQuick
import Ludo.Engine
import Ludo.Match
import Ludo.Ui

// A hand that points up at this item's position, with a few words beside it. It takes no taps.
Node {
    id: hint

    property alias text: words.text

    active: false

    Toast { id: words; active: true; x: 62; y: 28; border.width: 3; border.color: Theme.accent }

    Sprite {
        x: -width * 0.41
        width: 84
        height: width
        source: "art/hand"

        Breathing on y { item: hint; from: 0; to: 12 }
    }
}
