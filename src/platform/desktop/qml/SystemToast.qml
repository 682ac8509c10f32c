import QtQuick
import Ludo.Ui

Toast {
    objectName: "Toast"
    active: true
    z: 50
}
