import QtQuick

// A sunken area that sets a value or a row apart.
Rectangle {
    property bool active: true

    visible: active
    radius: Theme.radius
    color: Theme.well
}
