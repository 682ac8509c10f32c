pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

// Its banner lies along the top, so the whole page stands that much lower.
Node {
    id: screen

    required property EventManage menu

    objectName: "RulesScreen"
    active: false

    // Made at the first showing, when the menu is handed the list to scroll.
    Deferred {
        Item {
            anchors.fill: parent
            Component.onCompleted: screen.menu.rulesScrollRect = list

            RulesScreenScript { sc: list; speed: 2 }

            Backdrop {}

            ModalArea { width: Theme.designWidth; height: Theme.designHeight }

            IconButton {
                objectName: "btnBack"
                x: Theme.margin
                y: Theme.bannerHeight + Theme.gap
                source: "icons/back"
                text: Texts.get("back")
                onClicked: screen.menu.HideRules()
            }

            Label {
                x: 92
                y: Theme.bannerHeight + Theme.gap
                width: Theme.designWidth - 2 * x
                height: 54
                size: Theme.fontTitle + 2
                text: Texts.get("rulesHeading")
            }

            ScrollList {
                id: list

                x: 14
                y: 144
                width: Theme.designWidth - 2 * x
                height: Theme.designHeight - y - Theme.gap

                Repeater {
                    model: !screen.active ? [] : [
                        { key: "ruleGoal", picture: "art/trophy" },
                        { key: "ruleSix", picture: "Dice/red/6" },
                        { key: "ruleCapture", picture: "art/versus" },
                        { key: "ruleSafe", picture: "art/star_on" },
                        { key: "ruleHome", picture: "pawn/green" },
                        { key: "ruleOnline", picture: "art/online" }
                    ]

                    Plate {
                        id: rule

                        required property var modelData

                        width: list.rowWidth
                        height: Math.max(118, words.y + words.implicitHeight + 14)
                        radius: Theme.radius + 4
                        color: Theme.panel

                        Sprite { x: 16; anchors.verticalCenter: parent.verticalCenter; width: 80; height: 80; source: rule.modelData.picture }

                        Label {
                            x: 112
                            y: 10
                            height: 32
                            size: Theme.fontBody + 2
                            text: Texts.get(rule.modelData.key)
                        }

                        Label {
                            id: words

                            x: 112
                            y: 42
                            width: parent.width - x - 14
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.Wrap
                            size: Theme.fontSmall + 1
                            color: Theme.textSoft
                            text: Texts.get(rule.modelData.key + "Text")
                        }
                    }
                }
            }
        }
    }
}
