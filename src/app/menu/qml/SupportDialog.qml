import QtQuick
import Ludo.Engine
import Ludo.Game

NoticeDialog {
    required property EventManage menu

    objectName: "SettingMsgScreen"
    title: Texts.get("supportHeading")
    picture: "icons/mail"
    message: Texts.get("supportHint")
    buttonText: Texts.get("supportSend")
    closable: true
    onCloseRequested: menu.HideMsg()
    onDismissed: menu.SendMail()
}
