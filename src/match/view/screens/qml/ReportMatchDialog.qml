pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Ui

Dialog {
    id: dialog

    // Null until the dialog first shows.
    property Item matchNumber: null
    property Item userId: null
    property Item message: null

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

    // Few players ever report a match, so the form is made at its first showing. What it holds stays.
    Deferred {
        Column {
            width: dialog.innerWidth
            spacing: dialog.spacing
            Component.onCompleted: {
                dialog.matchNumber = matchNumber;
                dialog.userId = userId;
                dialog.message = message;
            }

            Fact { id: matchNumber; width: dialog.innerWidth; caption: Texts.get("matchNumber") }

            Fact { id: userId; width: dialog.innerWidth; caption: Texts.get("playerNumber") }

            TextField { id: message; objectName: "Msg_inpute"; width: dialog.innerWidth; maximumLength: 300; placeholderText: Texts.get("reportHint") }

            Button { objectName: "btnSend"; width: dialog.innerWidth; sprite: "icons/send"; text: Texts.get("reportSend"); onClicked: dialog.sent() }
        }
    }
}
