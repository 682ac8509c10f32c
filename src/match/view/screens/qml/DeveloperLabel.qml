import QtQuick
import Ludo.Ui

// Empty unless the dice's test report is switched on.
Label {
    objectName: "stringtoPrint"
    x: Theme.designWidth / 2
    width: 400
    height: 300
    size: 25
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignTop
    style: Text.Outline
}
