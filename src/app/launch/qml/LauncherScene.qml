import QtQuick
import Ludo.Game
import Ludo.Ui

Backdrop {
    VXPermissionPlugin {}
}
