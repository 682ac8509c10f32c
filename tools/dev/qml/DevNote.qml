import QtQuick
import Ludo.Ui

Label {
    width: parent.width
    size: Theme.fontSmall + 2
    color: Theme.textSoft
    wrapMode: Text.Wrap
}
