import QtQuick
import Ludo.Engine
import Ludo.Match
import Ludo.Ui

Dialog {
    id: dialog

    objectName: "troubleShootingPanel"
    active: true
    title: Texts.get("troubleShooting")
    closable: true
    onCloseRequested: script.closeThisPanel()

    Label {
        id: message

        width: dialog.innerWidth
        wrapMode: Text.Wrap
    }

    data: TroubleShootingScript { id: script; text: message }
}
