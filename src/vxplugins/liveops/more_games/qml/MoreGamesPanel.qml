pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Plugins
import Ludo.Ui

// The carousel of other games. Its controls take the colours of the game in the middle.
Node {
    id: panel

    required property bool isLandscape
    readonly property var game: screen.centred >= 0 && screen.centred < screen.cards.length ? screen.cards[screen.centred] : null
    readonly property int cardPitch: 424
    readonly property bool hasSeveral: screen.cards.length > 1

    // A feed that leaves a colour out would make its control invisible.
    function shade(name, fallback) {
        return game && game[name].a > 0 ? game[name] : fallback;
    }

    component Arrow: IconButton {
        required property bool movesLeft

        active: panel.hasSeveral
        x: movesLeft ? 66 : panel.width - width - 66
        y: viewPort.y + viewPort.height + (panel.isLandscape ? 12 : 40)
        width: 68
        height: 64
        colour: panel.shade("arrowColour", Theme.secondary)
        source: movesLeft ? "icons/back" : "icons/next"
        text: movesLeft ? Texts.get("moreGamesPrevious") : Texts.get("moreGamesNext")
        onClicked: screen.OnArrowClick(movesLeft)
    }

    objectName: "MoreGamesPanel"
    x: (Theme.designWidth - width) / 2
    y: (Theme.designHeight - height) / 2
    width: isLandscape ? Theme.designHeight : Theme.designWidth
    height: isLandscape ? Theme.designWidth : Theme.designHeight
    // The stage is always upright.
    rotation: isLandscape ? 90 : 0

    MoreGameScreen {
        id: screen

        m_MoreGameCanvas: panel
        m_snapCont: snap
    }

    SnapController {
        id: snap

        m_panel: strip
        m_viewPort: viewPort
        cardPitch: panel.cardPitch
        m_OffSetX: 240
        m_lerp: 0.2
        m_findMin: false
    }

    ModalArea { anchors.fill: parent }

    Backdrop { anchors.centerIn: parent; rotation: -panel.rotation }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: 340
        height: 54
        size: Theme.fontTitle + 2
        text: Texts.get("homeMoreGames")
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.isLandscape ? 72 : 112
        width: panel.width - 2 * Theme.margin
        color: Theme.textSoft
        text: screen.cards.length > 0 ? Texts.get("moreGamesIntro") : Texts.get("moreGamesNone")
    }

    IconButton {
        objectName: "btnClose"
        x: panel.width - width - Theme.margin
        y: Theme.margin
        colour: panel.shade("closeColour", Theme.danger)
        source: "icons/close"
        text: Texts.get("close")
        onClicked: screen.OnCloseBtnClick()
    }

    Item {
        id: viewPort

        y: panel.isLandscape ? 122 : 176
        width: panel.width
        height: panel.isLandscape ? 330 : 560
        opacity: panel.game ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.normal } }

        DragHandler {
            property real passed: 0

            target: null
            xAxis.enabled: !panel.isLandscape
            yAxis.enabled: panel.isLandscape
            onActiveChanged: {
                passed = 0;
                active ? snap.beginDrag() : snap.endDrag();
            }
            onActiveTranslationChanged: {
                if (!active)
                    return;
                // The translation is in the window's pixels, and the stage is scaled.
                const along = viewPort.mapFromItem(null, activeTranslation.x, activeTranslation.y).x - viewPort.mapFromItem(null, 0, 0).x;
                snap.dragBy(along - passed);
                passed = along;
            }
        }

        Item {
            id: strip

            objectName: "strip"

            Repeater {
                model: screen.cards.length

                MoreGameUIItem {
                    required property int index

                    objectName: "card" + index
                    x: (index + 0.5) * panel.cardPitch - width / 2
                    height: viewPort.height
                    scale: 1 - 0.07 * Math.min(1, Math.abs(strip.x + x + (width - viewPort.width) / 2) / panel.cardPitch)
                    enabled: index === screen.centred
                    card: screen.cards[index]
                    onClicked: screen.openStore(index)
                }
            }
        }

        Well {
            objectName: "AdMark"
            active: panel.game?.showsAdMark ?? false
            x: viewPort.width / 2 - 184
            y: -14
            width: adLabel.implicitWidth + 24
            height: 30
            radius: 15
            color: Theme.ivory

            Label {
                id: adLabel

                anchors.centerIn: parent
                size: Theme.fontSmall
                color: Theme.textDark
                text: Texts.get("moreGamesAd")
            }
        }
    }

    Arrow { id: leftArrow; objectName: "btnLeft"; movesLeft: true }
    Arrow { objectName: "btnRight"; movesLeft: false }

    Repeater {
        id: dots

        model: panel.hasSeveral ? screen.cards.length : 0

        Plate {
            required property int index
            readonly property bool isOn: index === screen.centred

            objectName: isOn ? "dotOn" : "dot"
            x: (panel.width - width) / 2 + (index - (dots.count - 1) / 2) * Math.min(34, 240 / dots.count)
            y: leftArrow.y + 20
            width: 20
            height: 20
            radius: 10
            scale: isOn ? 1 : 0.7
            color: isOn ? panel.shade("dotColour", Theme.accent) : panel.shade("otherDotsColour", Theme.disabled)

            Behavior on scale { NumberAnimation { duration: Theme.normal } }
        }
    }
}
