import QtQuick

// A raised card.
Rectangle {
    id: panel

    property bool active: true

    visible: active
    radius: Theme.radiusLarge
    color: Theme.panel
    border.width: 2
    border.color: Theme.panelEdge

    Rectangle {
        y: 7
        z: -1
        width: panel.width
        height: panel.height
        radius: panel.radius
        color: Theme.shadow
    }
}
