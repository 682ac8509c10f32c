pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Dev
import Ludo.Engine
import Ludo.Ui

DevPage {
    id: page

    property int drawnSlot: -1
    readonly property var faceColours: [Theme.red, Theme.accent, Theme.yellow, Theme.green, Theme.blue, Theme.secondary]

    title: "Dice queue"

    RandomValueGenerator {
        id: generator

        wownumber: (faces.text.match(/[1-6]/g) ?? []).map(Number)
        selectPercentage: Number(percent.text)
        onFilled: slot => page.drawnSlot = slot
    }

    DevNote { width: 234; text: "Wow faces" }

    TextField { id: faces; objectName: "faces"; y: 30; width: 234; placeholderText: "Wow faces"; text: "3, 5" }

    DevNote { x: 258; width: 234; text: "Their share, in percent" }

    TextField {
        id: percent

        objectName: "percent"
        x: 258
        y: 30
        width: 234
        placeholderText: "Percent"
        text: "30"
        validator: RegularExpressionValidator { regularExpression: /\d{0,3}/ }
    }

    Well {
        y: 106
        width: parent.width
        height: width

        Repeater {
            model: generator.probabilityMatrixList

            Plate {
                id: cell

                required property int index
                required property int modelData

                x: 13 + 47 * (index % 10)
                y: 13 + 47 * Math.floor(index / 10)
                width: 43
                height: 43
                radius: 10
                color: page.faceColours[modelData - 1]
                border.width: index === page.drawnSlot ? 4 : 0
                border.color: Theme.text

                Label { anchors.fill: parent; color: Theme.ink(cell.color); text: cell.modelData }
            }
        }
    }

    DevNote { y: 620; text: "The ring marks the draw. Each trial spreads the rest more thinly, and leaves more of the first sixes." }

    Button { objectName: "btnFill"; y: 700; width: parent.width; text: "Fill and draw (Space)"; onClicked: generator.runTrial() }
}
