import QtQuick
import Ludo.Dev
import Ludo.Ui

DevPage {
    id: page

    property bool isThrown
    // The detector has reported, possibly 0 when no face lay on the floor.
    property bool hasLanded
    property int value

    title: "Physics die"

    DieBody { id: body; view: tray }

    RollDice { rb: body; rend: tray; slowWheelMaterial: Theme.ivory; fastWheelMaterial: Theme.yellow }

    DiceValueDetector {
        id: detector

        dice: body
        target: Qt.vector3d(-231, 12, -310)
        onSubmitted: value => { page.value = value; page.hasLanded = true; }
    }

    DieView { id: tray; x: -Theme.margin; width: Theme.designWidth; height: 620 }

    Label {
        objectName: "result"
        y: 630
        width: parent.width
        size: Theme.fontTitle
        text: page.hasLanded ? (page.value ? "You rolled a " + page.value : "No face came up")
                             : page.isThrown ? "Waiting for the die…" : "Ready"
    }

    Button {
        objectName: "btnReset"
        y: 700
        width: 234
        colour: Theme.secondary
        enabled: page.hasLanded
        sprite: "icons/replay"
        text: "Pick up"
        onClicked: { page.isThrown = false; page.hasLanded = false; page.value = 0; detector.ResetDice(); }
    }

    Button {
        objectName: "btnRoll"
        anchors.right: parent.right
        y: 700
        width: 234
        enabled: !page.isThrown
        sprite: "icons/dice"
        text: "Roll"
        onClicked: { page.isThrown = true; detector.RollDice(); }
    }
}
