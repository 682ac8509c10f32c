pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

Page {
    id: page

    required property DropdownManager picker
    required property UpdataUserProfile controller
    readonly property alias list: list
    readonly property string wanted: search.text.trim().toLowerCase()

    objectName: "SecondPopup"
    title: Texts.get("selectYourCountry")
    onWantedChanged: list.contentY = 0
    onActiveChanged: search.clear()

    TextField {
        id: search

        objectName: "countrySearch"
        width: parent.width - 2 * (up.width + 8)
        height: 58
        placeholderText: Texts.get("countrySearch")
    }

    IconButton {
        id: up

        objectName: "btnUp"
        x: search.width + 8
        source: "icons/up"
        text: Texts.get("scrollUp")
        autoRepeat: true
        onClicked: page.controller.handleCountryButton("upc")
    }

    IconButton {
        objectName: "btnDown"
        x: parent.width - width
        source: "icons/down"
        text: Texts.get("scrollDown")
        autoRepeat: true
        onClicked: page.controller.handleCountryButton("downc")
    }

    ScrollList {
        id: list

        x: -10
        y: 74
        width: parent.width + 20
        height: parent.height - y + Theme.bannerHeight
        spacing: 6

        Repeater {
            model: page.picker.flags

            Tappable {
                id: row

                required property int index
                required property string modelData
                // Only the rows in view are drawn.
                readonly property bool isInView: y + height > list.contentY && y < list.contentY + list.height

                objectName: modelData
                active: text.toLowerCase().includes(page.wanted)
                width: list.rowWidth
                height: 56
                checked: modelData === page.picker.countryName
                text: index === 0 ? Texts.get("selectYourCountry") : modelData
                onClicked: page.picker.ClickOnCountry(modelData)

                // Made while the row is in view, and gone when it leaves.
                Repeater {
                    model: row.isInView && row.visible && (row.y > 0 || row.Positioner.isFirstItem) ? 1 : 0

                    Plate {
                        width: row.width
                        height: row.height
                        radius: 14
                        color: row.checked ? Theme.accent : row.hovered ? Theme.panelLight : Theme.panel

                        Sprite { x: 12; y: 10; width: 51; height: 36; source: "CountryFlag/" + row.modelData }

                        Label { x: 78; width: parent.width - x - 48; height: parent.height; horizontalAlignment: Text.AlignLeft; text: row.text }

                        Sprite { active: row.checked; x: parent.width - 42; y: 14; width: 28; height: 28; source: "icons/check" }
                    }
                }
            }
        }
    }
}
