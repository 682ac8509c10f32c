pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Online
import Ludo.Ui

BottomSheet {
    id: panel

    required property ChatingHandller chat
    // Null until the panel first shows.
    property Item field: null
    readonly property real innerWidth: width - 36

    objectName: "chatingBox"
    cardHeight: 590
    title: Texts.get("chatHeading")
    onCloseRequested: chat.hidePanel()

    // Made at the first showing, when the field is handed to the chat. Until then no bubble is made either.
    Deferred {
        Item {
            anchors.fill: parent
            Component.onCompleted: panel.field = field

            Repeater {
                id: tabs

                model: panel.active ? panel.chat.rooms.length : 0

                Button {
                    required property int index
                    readonly property var room: panel.chat.rooms[index]

                    objectName: index ? "Player" + index : "All"
                    x: index * (width + 8)
                    width: (panel.innerWidth + 8) / panel.chat.rooms.length - 8
                    height: 48
                    radius: 14
                    size: Theme.fontSmall + 2
                    enabled: room.isOpen
                    colour: index === panel.chat.currentChatRoom ? Theme.accent : Theme.panelLight
                    text: room.name
                    onClicked: panel.chat.setChatRoom(index)

                    NewsDot { active: parent.room.hasNews }
                }
            }

            Well {
                y: 58
                width: panel.innerWidth
                height: 258

                ScrollList {
                    id: list

                    anchors { fill: parent; topMargin: 10; bottomMargin: 10 }
                    spacing: 8
                    onContentHeightChanged: contentY = Math.max(0, contentHeight - height)

                    Repeater {
                        model: panel.chat.history

                        ChatBubble { width: list.rowWidth }
                    }
                }
            }

            Repeater {
                model: panel.active ? 6 : 0

                Button {
                    required property int index

                    objectName: "quick" + (index + 1)
                    x: index % 3 * (width + 8)
                    y: 326 + Math.floor(index / 3) * 54
                    width: (panel.innerWidth - 16) / 3
                    height: 48
                    radius: 14
                    size: Theme.fontSmall + 2
                    colour: Theme.secondary
                    text: Texts.get("chatQuick" + (index + 1))
                    onClicked: panel.chat.sendTemplateMessage(text)
                }
            }

            TextField {
                id: field

                objectName: "inputField"
                y: 440
                width: panel.innerWidth - 72
                maximumLength: 80
                placeholderText: Texts.get("chatHint")
                onEditingFinished: panel.chat.RemoveBadWordsOne()
                onAccepted: panel.chat.sendInputFieldData()
            }

            IconButton {
                objectName: "btnSend"
                x: panel.innerWidth - width
                y: 439
                width: 64
                colour: Theme.primary
                source: "icons/send"
                text: Texts.get("chatSend")
                onClicked: panel.chat.sendInputFieldData()
            }
        }
    }
}
