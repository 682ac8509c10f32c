pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

Backdrop {
    id: screen

    required property EventManage menu

    objectName: "Agreementscreen"
    active: false

    AgrementScript {
        id: script

        toggleCheck: tick
        btnaccept: accept
        intialContainer: firstRun
        infoCantainer: info
        documentScreen: document
    }

    // A returning player sees this only from the settings, if at all: what only draws is made at the first
    // showing.
    Deferred {
        Item {
            anchors.fill: parent

            ModalArea { anchors.fill: parent }

            Sprite { x: 120; y: 28; width: 300; height: 164; source: "logo" }
        }
    }

    Panel {
        id: card

        x: Theme.margin
        y: 204
        width: parent.width - 2 * x
        height: info.active ? 486 : 662

        Deferred {
            Item {
                anchors.fill: parent

                Label {
                    y: 20
                    width: parent.width
                    height: 44
                    size: Theme.fontTitle
                    text: info.active ? Texts.get("aboutHeading") : Texts.get("agreementHeading")
                }

                Label {
                    x: Theme.margin
                    y: 68
                    width: parent.width - 2 * x
                    height: 88
                    wrapMode: Text.Wrap
                    color: Theme.textSoft
                    text: info.active ? Texts.get("aboutSummary") : Texts.get("agreementSummary")
                }
            }
        }

        component Link: Tappable {
            id: link

            required property int place
            property alias source: icon.source

            x: Theme.margin
            y: 170 + 74 * place
            width: 444
            height: 64

            Well { anchors.fill: parent; color: link.hovered ? Theme.backdrop : Theme.well }

            Sprite { id: icon; x: 18; y: 17; width: 30; height: 30; colour: Theme.textSoft }

            Label { x: 62; width: parent.width - 110; height: parent.height; horizontalAlignment: Text.AlignLeft; text: link.text }

            Sprite { x: parent.width - 42; y: 20; width: 24; height: 24; source: "icons/next"; colour: Theme.textSoft }
        }

        Deferred {
            Item {
                anchors.fill: parent

                Link { objectName: "btnTerms"; place: 0; source: "icons/book"; text: Texts.get("legalTerms"); onClicked: script.showT_CScreen() }

                Link { objectName: "btnPrivacy"; place: 1; source: "icons/shield"; text: Texts.get("legalPrivacy"); onClicked: script.showP_CScreen() }

                Link { objectName: "btnLicence"; place: 2; source: "icons/edit"; text: Texts.get("legalLicence"); onClicked: script.showEULAScreen() }

                Link { objectName: "btnDisclaimer"; place: 3; source: "icons/info"; text: Texts.get("legalDisclaimer"); onClicked: script.showDisclaimerScreen() }
            }
        }

        Node {
            id: firstRun

            x: Theme.margin
            y: 482

            Tappable {
                id: tick

                objectName: "toggleCheck"
                width: card.width - 2 * Theme.margin
                height: 64
                text: Texts.get("agreementTick")
                Accessible.role: Accessible.CheckBox
                Accessible.checked: checked
                onClicked: script.checkToggle()

                Deferred {
                    Item {
                        anchors.fill: parent

                        Plate {
                            x: 10
                            y: 10
                            width: 44
                            height: 44
                            radius: 12
                            color: tick.checked ? Theme.primary : Theme.ivory

                            Sprite { active: tick.checked; anchors.centerIn: parent; width: 32; height: 32; source: "icons/check" }
                        }

                        Label { x: 68; width: parent.width - x; height: parent.height; horizontalAlignment: Text.AlignLeft; text: tick.text }
                    }
                }
            }

            Button {
                id: accept

                objectName: "btnAccept"
                y: 84
                width: tick.width
                height: 70
                enabled: false
                text: Texts.get("agreementAccept")
                onClicked: script.acceptAgreement()
            }
        }
    }

    Node {
        id: info

        active: false

        Deferred {
            Item {
                anchors.fill: parent

                IconButton {
                    objectName: "btnBack"
                    x: Theme.margin
                    y: Theme.margin
                    source: "icons/back"
                    text: Texts.get("back")
                    onClicked: { screen.menu.buttonClick(); screen.menu.BackClick(); }
                }

                Sprite { x: 145; y: 712; width: 250; height: 217; source: "PictelleCharacters/Resultscrren/generic" }
            }
        }
    }

    DocumentPage { id: document; agreement: script; onBackRequested: script.closeConditionsScreen() }
}
