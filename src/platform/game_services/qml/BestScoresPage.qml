pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Ui

ServicesPage {
    id: page

    objectName: "BestScoresPage"
    title: Texts.get("scoresHeading")

    Repeater {
        model: page.entries

        Panel {
            id: board

            required property var modelData
            required property int index

            objectName: modelData.name
            y: index * (height + 22)
            width: parent.width
            height: 392

            Sprite { x: 20; y: 12; width: 68; height: 68; source: board.modelData.picture }

            Label {
                x: 102
                y: 12
                width: board.width - x - Theme.margin
                height: 68
                horizontalAlignment: Text.AlignLeft
                size: Theme.fontTitle - 2
                text: board.modelData.title
            }

            Well {
                active: board.modelData.scores.length === 0
                anchors { fill: parent; margins: 20; topMargin: 90 }

                Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 36; width: 128; height: 128; source: "art/trophy"; opacity: 0.8 }

                Label { x: 40; y: 182; width: parent.width - 2 * x; wrapMode: Text.Wrap; color: Theme.textSoft; text: Texts.get("scoresNone") }
            }

            Repeater {
                model: board.modelData.scores.length > 0 ? 5 : 0

                Well {
                    id: row

                    required property int index
                    readonly property var score: board.modelData.scores[index] ?? null

                    x: 20
                    y: 90 + 58 * index
                    width: board.width - 2 * x
                    height: 50
                    opacity: score ? 1 : 0.45

                    Sprite { x: 10; y: 4; width: 42; height: 42; source: row.index < 3 ? "rank/" + (row.index + 1) : "" }

                    Label { active: row.index >= 3; x: 10; width: 42; height: row.height; color: Theme.textSoft; text: row.index + 1 }

                    Label { x: 68; height: row.height; color: Theme.textSoft; text: row.score ? row.score.date : "" }

                    CoinLabel { active: row.score !== null; objectName: "score" + row.index; x: row.width - width - 16; height: row.height; text: row.score ? row.score.points : "" }
                }
            }
        }
    }
}
