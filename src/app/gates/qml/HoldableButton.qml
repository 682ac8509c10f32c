import QtQuick
import Ludo.Ui

// Reports when it is pressed, and when it is released or the finger slides off. A key press is both at once.
IconButton {
    property bool wasPressed: false

    signal held
    signal letGo

    onPressed: { wasPressed = true; held(); }
    onDownChanged: if (!down) letGo()
    onCanceled: wasPressed = false
    onClicked: {
        if (!wasPressed) {
            held();
            letGo();
        }
        wasPressed = false;
    }
}
