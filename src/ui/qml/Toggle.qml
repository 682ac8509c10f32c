pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine

// A labelled switch. It shows `checked` and reports taps; whoever owns the state changes it.
Tappable {
    id: control

    property string sprite

    implicitWidth: 360
    implicitHeight: 56
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked

    // What it draws is made at its first showing.
    Deferred {
        Item {
            anchors.fill: parent

            Sprite {
                id: icon

                anchors.verticalCenter: parent.verticalCenter
                width: control.sprite ? 32 : 0
                height: 32
                source: control.sprite
                colour: Theme.textSoft
            }

            Label {
                anchors { left: icon.right; leftMargin: control.sprite ? Theme.gap : 0; right: track.left; rightMargin: Theme.gap }
                height: parent.height
                horizontalAlignment: Text.AlignLeft
                text: control.text
                size: Theme.fontButton
            }

            Plate {
                id: track

                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 76
                height: 42
                radius: height / 2
                color: control.checked ? Theme.primary : Theme.well

                Behavior on color { ColorAnimation { duration: Theme.normal } }

                Plate {
                    x: control.checked ? track.width - width - 5 : 5
                    y: 5
                    width: 32
                    height: 32
                    radius: 16
                    color: control.checked ? Theme.ivory : Theme.textHint

                    Behavior on x { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }
                }
            }
        }
    }
}
