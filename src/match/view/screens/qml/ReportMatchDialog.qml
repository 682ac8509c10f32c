import QtQuick
import Ludo.Engine
import Ludo.Ui

Dialog {
    id: dialog

    readonly property Item matchNumber: matchNumber
    readonly property Item userId: userId
    readonly property Item message: message

    signal sent

    objectName: "ReportMatchScreen"
    title: Texts.get("reportHeading")
    spacing: Theme.gap
    closable: true

    component Fact: Well {
        property alias caption: caption.text
        property alias text: value.text

        height: 48

        Label { id: caption; x: 16; width: 120; height: parent.height; horizontalAlignment: Text.AlignLeft; color: Theme.textSoft }

        Label { id: value; x: 140; width: parent.width - x - 16; height: parent.height; horizontalAlignment: Text.AlignRight }
    }

    Fact { id: matchNumber; width: dialog.innerWidth; caption: Texts.get("matchNumber") }

    Fact { id: userId; width: dialog.innerWidth; caption: Texts.get("playerNumber") }

    TextField { id: message; objectName: "Msg_inpute"; width: dialog.innerWidth; maximumLength: 300; placeholderText: Texts.get("reportHint") }

    Button { objectName: "btnSend"; width: dialog.innerWidth; sprite: "icons/send"; text: Texts.get("reportSend"); onClicked: dialog.sent() }
}
