import QtQuick
import Ludo.Engine
import Ludo.Ui

// Marks an advertisement as one.
Well {
    width: label.implicitWidth + 16
    height: 24
    radius: 8
    color: Theme.shadow

    Label { id: label; anchors.centerIn: parent; size: Theme.fontSmall - 2; text: Texts.get("adTag") }
}
