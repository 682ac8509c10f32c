pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

Backdrop {
    id: screen

    objectName: "AgeGateCanvas"
    active: false

    AgeScroller {
        id: wheel

        tapSfx: AudioSource { clip: "tick" }
        webSync: true
    }

    // A returning player never meets the gate, so what it shows is made at its first showing.
    Deferred {
        Item {
            anchors.fill: parent

            Connections {
                target: wheel

                function onScrolled(dir) {
                    if (screen.Window.window) {
                        settle.from = -dir * cells.pitch;
                        settle.restart();
                    }
                }
            }

            ModalArea { anchors.fill: parent }

            Sprite { x: 120; y: 28; width: 300; height: 164; source: "logo" }

            Panel {
                x: 48
                y: 204
                width: parent.width - 2 * x
                height: 700

                Label { x: Theme.margin; y: 20; width: parent.width - 2 * x; height: 44; size: Theme.fontTitle; text: Texts.get("ageHeading") }

                Label {
                    x: Theme.margin
                    y: 66
                    width: parent.width - 2 * x
                    height: 56
                    wrapMode: Text.Wrap
                    size: Theme.fontSmall + 2
                    color: Theme.textSoft
                    text: Texts.get("ageHint")
                }

                HoldableButton {
                    objectName: "btnLater"
                    x: drum.x
                    y: 136
                    width: drum.width
                    source: "icons/up"
                    text: Texts.get("ageLater")
                    onHeld: wheel.ButtonDown(1)
                    onLetGo: wheel.ButtonReleased()
                }

                Well {
                    id: drum

                    function step(dir) {
                        wheel.ButtonDown(dir);
                        wheel.ButtonReleased();
                    }

                    x: 92
                    y: 206
                    width: parent.width - 2 * x
                    height: 5 * cells.pitch + 10
                    clip: true

                    Plate { x: 8; y: 5 + 2 * cells.pitch; width: parent.width - 16; height: cells.pitch; radius: 14; color: Theme.accent }

                    Item {
                        id: cells

                        readonly property real pitch: 60

                        Repeater {
                            model: 5

                            Label {
                                required property int index

                                objectName: index === 2 ? "chosenYear" : ""
                                y: 5 + index * cells.pitch
                                width: drum.width
                                height: cells.pitch
                                size: [22, 28, 38, 28, 22][index]
                                color: [Theme.textHint, Theme.textSoft, Theme.text, Theme.textSoft, Theme.textHint][index]
                                text: wheel.captions[index]
                            }
                        }

                        NumberAnimation { id: settle; target: cells; property: "y"; to: 0; duration: Theme.normal; easing.type: Easing.OutCubic }
                    }

                    MouseArea {
                        property real grip

                        anchors.fill: parent
                        onWheel: turn => { if (turn.angleDelta.y !== 0) drum.step(Math.sign(turn.angleDelta.y)); }
                        onPressed: grip = mouseY
                        onPositionChanged: {
                            if (Math.abs(mouseY - grip) < cells.pitch / 2)
                                return;
                            drum.step(Math.sign(mouseY - grip));
                            grip = mouseY;
                        }
                    }
                }

                HoldableButton {
                    objectName: "btnEarlier"
                    x: drum.x
                    y: drum.y + drum.height + Theme.gap
                    width: drum.width
                    source: "icons/down"
                    text: Texts.get("ageEarlier")
                    onHeld: wheel.ButtonDown(-1)
                    onLetGo: wheel.ButtonReleased()
                }

                Button {
                    objectName: "btnSelectAge"
                    x: Theme.margin
                    y: 610
                    width: parent.width - 2 * x
                    height: 68
                    enabled: wheel.canSelect
                    text: Texts.get("ageConfirm")
                    onClicked: wheel.SelectAge()
                }
            }
        }
    }
}
