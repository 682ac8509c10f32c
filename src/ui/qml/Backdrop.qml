import QtQuick
import Ludo.Engine

Sprite {
    width: Theme.designWidth
    height: Theme.designHeight
    source: "backdrop"
    fill: Fill.Stretch
}
