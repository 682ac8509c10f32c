pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Ui

ServicesPage {
    id: page

    readonly property int unlockedCount: entries.filter(entry => entry.isUnlocked).length

    objectName: "AchievementsPage"
    title: Texts.get("achievementsHeading")

    Panel {
        width: parent.width
        height: 116

        Sprite { x: 16; y: 10; width: 96; height: 96; source: "art/crown" }

        Label {
            objectName: "unlockedCount"
            x: 128
            y: 22
            width: parent.width - x - Theme.margin
            horizontalAlignment: Text.AlignLeft
            size: Theme.fontButton
            text: Texts.get("achievementsCount").arg(page.unlockedCount).arg(page.entries.length)
        }

        ProgressBar { x: 128; y: 68; width: parent.width - x - Theme.margin; height: 22; value: page.unlockedCount / page.entries.length }
    }

    ScrollList {
        id: list

        x: -10
        y: 138
        width: parent.width + 20
        height: parent.height - y + Theme.bannerHeight - Theme.gap
        spacing: 10

        Repeater {
            model: page.entries

            Well {
                id: row

                required property var modelData
                readonly property bool isUnlocked: modelData.isUnlocked

                objectName: modelData.name
                width: list.rowWidth
                height: 76
                color: isUnlocked ? Theme.panelLight : Theme.well
                border.width: 2
                border.color: isUnlocked ? Theme.panelEdge : Theme.panel

                Sprite { x: 12; y: 9; width: 58; height: 58; source: row.modelData.picture; opacity: row.isUnlocked ? 1 : 0.55 }

                Label {
                    x: 84
                    width: row.width - x - 64
                    height: row.height
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    color: row.isUnlocked ? Theme.text : Theme.textSoft
                    text: row.modelData.title
                }

                Sprite {
                    anchors { horizontalCenter: row.right; horizontalCenterOffset: -36; verticalCenter: row.verticalCenter }
                    width: row.isUnlocked ? 44 : 28
                    height: width
                    source: row.isUnlocked ? "art/star_on" : "icons/lock"
                    colour: Theme.disabled
                }
            }
        }
    }
}
