import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

// Two players on opposite colours. Their names can be typed once the pair is chosen.
Tappable {
    id: option

    required property EventManage menu
    required property var colours
    readonly property alias first: first
    readonly property alias second: second

    width: 452
    height: 152
    text: Texts.get(colours[0]) + ", " + Texts.get(colours[1])
    Accessible.role: Accessible.RadioButton
    Accessible.checked: checked

    Well {
        anchors.fill: parent
        border.width: option.checked || option.hovered ? 3 : 0
        border.color: option.checked ? Theme.accent : Theme.panelEdge

        Plate { x: 18; y: 58; width: 36; height: 36; radius: 18; color: Theme.panel; border.width: 2; border.color: Theme.panelEdge }

        TickBadge { active: option.checked; x: 16; y: 56; width: 40; height: 40 }
    }

    Item {
        x: 72
        y: 13
        enabled: option.checked
        opacity: option.checked ? 1 : 0.6

        SeatNameField { id: first; objectName: "name1"; width: 366; menu: option.menu; colour: option.colours[0]; number: 1 }

        SeatNameField { id: second; objectName: "name2"; y: 66; width: 366; menu: option.menu; colour: option.colours[1]; number: 2 }
    }
}
