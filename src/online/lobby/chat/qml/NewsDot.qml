import QtQuick
import Ludo.Engine
import Ludo.Ui

// Marks a button behind which something unread waits.
Plate {
    x: parent.width - 14
    y: -4
    width: 18
    height: width
    radius: width / 2
    color: Theme.danger
    border.width: 2
    border.color: Theme.text
}
