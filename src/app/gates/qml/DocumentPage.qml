pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

// One of the legal texts: `document` is the key of its title, and with "Text" that of its body.
Page {
    id: page

    required property AgrementScript agreement
    property string document
    // The agreement's call that opens the document's copy online, if it has one.
    readonly property string onlineCopy: ({
        legalTerms: "termsConditions",
        legalPrivacy: "privacyPolicy",
        legalLicence: "termsUSe"
    })[document] ?? ""

    objectName: "DocumentPage"
    title: document ? Texts.get(document) : ""

    Deferred {
        Item {
            anchors.fill: parent

            Panel {
                id: sheet

                width: parent.width
                height: words.implicitHeight + 2 * words.y
                color: Theme.ivory

                Label {
                    id: words

                    x: 28
                    y: 28
                    width: parent.width - 2 * x
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    color: Theme.textDark
                    text: page.document ? Texts.get(page.document + "Text") : ""
                }
            }

            Button {
                id: readOnline

                objectName: "btnReadOnline"
                active: page.onlineCopy !== ""
                anchors { top: sheet.bottom; topMargin: Theme.margin + 4; horizontalCenter: parent.horizontalCenter }
                width: 380
                colour: Theme.secondary
                sprite: "icons/link"
                text: Texts.get("readOnline")
                onClicked: page.agreement[page.onlineCopy]()
            }

            Button {
                objectName: "btnLicensorPrivacy"
                active: page.document === "legalLicence"
                anchors { top: readOnline.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
                width: readOnline.width
                colour: Theme.secondary
                sprite: "icons/shield"
                text: Texts.get("licensorPrivacy")
                onClicked: page.agreement.BRPrivacyPolicy()
            }
        }
    }
}
