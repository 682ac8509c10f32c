pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine

// A raised card.
Plate {
    id: panel

    radius: Theme.radiusLarge
    color: Theme.panel
    border.width: 2
    border.color: Theme.panelEdge

    // Its shadow, made at its first showing.
    Deferred {
        Plate {
            y: 7
            z: -1
            width: panel.width
            height: panel.height
            radius: panel.radius
            color: Theme.shadow
        }
    }
}
