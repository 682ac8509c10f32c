import QtQuick

// A plain scene object that behaviours can switch with setActive().
Item {
    property bool active: true

    visible: active
}
