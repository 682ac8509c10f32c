import QtQuick
import Ludo.Engine
import Ludo.Platform
import Ludo.Ui

// Fills the screen until it is over or closed.
Node {
    id: ad

    required property int subject
    required property bool isRewarded
    required property real seconds
    property real progress

    objectName: "HouseAd"
    z: 30
    width: Theme.designWidth
    height: Theme.designHeight

    NumberAnimation on progress { running: ad.Window.window !== null; from: 0; to: 1; duration: 1000 * ad.seconds }

    OverlayChoice { id: choice; isModal: true }

    HouseSubject { id: about; number: ad.subject }

    ModalArea { anchors.fill: parent }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(about.colour, 1.15) }
            GradientStop { position: 0.62; color: Theme.backdrop }
            GradientStop { position: 1; color: Theme.night }
        }
    }

    Sprite { x: 10; y: 70; width: 520; height: 520; source: "rewards/rays"; rotation: 50 * ad.progress }

    Sprite {
        x: 130
        y: 180
        width: 280
        height: 280
        source: about.picture
        rotation: 4 * Math.sin(5 * Math.PI * ad.progress)
    }

    Sprite {
        x: 346
        y: 372 - 22 * Math.abs(Math.sin(8 * Math.PI * ad.progress))
        width: 170
        height: 170
        source: about.mascot
    }

    Label { x: Theme.margin; y: 560; width: ad.width - 2 * x; height: 56; size: Theme.fontHuge - 4; text: about.title }

    Label {
        x: 60
        y: 624
        width: ad.width - 2 * x
        wrapMode: Text.Wrap
        size: Theme.fontButton
        color: Theme.textSoft
        text: about.line
    }

    Sprite { x: 182; y: 724; width: 176; height: 96; source: "logo" }

    AdTag { x: Theme.margin; y: 38 }

    IconButton {
        objectName: "btnCloseAd"
        x: ad.width - width - Theme.margin
        y: Theme.margin
        colour: Theme.panelLight
        source: "icons/close"
        text: Texts.get("close")
        onClicked: choice.choose(objectName)
    }

    Label {
        active: ad.isRewarded
        x: Theme.margin
        y: 856
        width: ad.width - 2 * x
        text: Texts.get("adRewardIn").arg(Math.max(1, Math.ceil(ad.seconds * (1 - ad.progress))))
    }

    ProgressBar { x: 60; y: 896; width: ad.width - 2 * x; value: ad.progress; colour: about.colour }
}
