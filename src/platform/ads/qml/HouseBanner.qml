pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Ui

Rectangle {
    id: banner

    property bool active: true
    required property int subject
    required property string adUnit
    required property bool isAtTop

    objectName: "Banner"
    visible: active
    y: isAtTop ? 0 : Theme.designHeight - height
    z: 5
    width: Theme.designWidth
    height: Theme.bannerHeight
    color: Qt.tint(Theme.night, Qt.alpha(about.colour, 0.3))

    HouseSubject { id: about; number: banner.subject }

    Rectangle { y: banner.isAtTop ? banner.height - height : 0; width: banner.width; height: 2; color: about.colour }

    Sprite { x: 14; y: 5; width: 46; height: 46; source: about.picture }

    component Line: Label {
        x: 72
        width: tag.x - x - 8
        height: 24
        horizontalAlignment: Text.AlignLeft
    }

    Line { y: 5; size: Theme.fontBody - 2; text: about.title }

    Line { y: 27; size: Theme.fontSmall - 1; color: Theme.textSoft; text: about.line }

    AdTag { id: tag; x: banner.width - width - Theme.gap; anchors.verticalCenter: parent.verticalCenter }
}
