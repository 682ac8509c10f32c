import QtQuick
import Ludo.Engine
import Ludo.Platform
import Ludo.Ui

Node {
    SignInForm {
        id: form

        problemText: problem
    }

    Dialog {
        id: dialog

        objectName: "SignInDialog"
        active: true
        title: Texts.get("signIn")
        colour: Theme.blue
        spacing: Theme.gap
        closable: true
        onCloseRequested: form.cancel()

        Label {
            width: dialog.innerWidth
            wrapMode: Text.Wrap
            size: Theme.fontSmall + 2
            color: Theme.textSoft
            text: Texts.get("signInHint")
        }

        TextField {
            id: name

            objectName: "signInName"
            width: dialog.innerWidth
            maximumLength: 20
            placeholderText: Texts.get("signInName")
            onAccepted: passphrase.forceActiveFocus()
            Component.onCompleted: Promise.resolve().then(() => forceActiveFocus())
        }

        TextField {
            id: passphrase

            objectName: "signInPassphrase"
            width: dialog.innerWidth
            echoMode: TextInput.Password
            placeholderText: Texts.get("signInPassphrase")
            onAccepted: form.submit(name.text, passphrase.text)
        }

        Label {
            id: problem

            objectName: "signInProblem"
            active: text !== ""
            width: dialog.innerWidth
            wrapMode: Text.Wrap
            size: Theme.fontSmall + 2
            color: Theme.yellow
        }

        Button {
            objectName: "btnSubmitSignIn"
            width: dialog.innerWidth
            enabled: !form.isBusy && name.text.trim() !== "" && passphrase.length > 0
            text: form.isBusy ? Texts.get("loading") : Texts.get("signIn")
            onClicked: form.submit(name.text, passphrase.text)
        }
    }
}
