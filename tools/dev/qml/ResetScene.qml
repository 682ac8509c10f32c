import QtQuick
import Ludo.Dev
import Ludo.Ui

Backdrop {
    DummyScript {}
}
