pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

Page {
    id: page

    required property EventManage menu
    readonly property alias soundToggle: soundState
    readonly property alias musicToggle: musicState
    readonly property alias version: versionState
    readonly property alias signOutButton: signOutState

    objectName: "SettingScreen"
    title: Texts.get("settingsHeading")
    onBackRequested: menu.hideSettingScreen()

    // The menu writes the toggles, the version and the sign-out button's state from the first visit on, the
    // screen is made at its first showing: what is written to these before then, it shows.
    Held { id: soundState }

    Held { id: musicState }

    Held { id: versionState }

    Held { id: signOutState; active: false }

    component Entry: Button {
        required property int place

        x: place % 2 * (width + Theme.gap)
        y: 332 + Math.floor(place / 2) * (height + Theme.gap + 2)
        width: 240
        height: 68
        size: Theme.fontBody + 2
        colour: Theme.secondary
    }

    // The toggles, the languages, the entries and the sign-out button each keep a parent of their own, as they had
    // when only some of them waited for the showing: the simulated players weigh a control by how many share its
    // parent, and their walks are to stay as they were.
    Deferred {
        Item {
            anchors.fill: parent

            Panel {
                width: parent.width
                height: 304

                Toggle {
                    id: sound

                    objectName: "btnSound"
                    checked: soundState.checked
                    x: Theme.margin
                    y: 18
                    width: parent.width - 2 * x
                    sprite: checked ? "icons/sound" : "icons/sound_off"
                    text: Texts.get("settingsSound")
                    onClicked: page.menu.handleSoundButton()
                }

                Toggle {
                    objectName: "btnMusic"
                    checked: musicState.checked
                    x: Theme.margin
                    y: 84
                    width: sound.width
                    sprite: checked ? "icons/music" : "icons/music_off"
                    text: Texts.get("settingsMusic")
                    onClicked: page.menu.handleMusicButtton()
                }

                Item {
                    anchors.fill: parent

                    Sprite { x: Theme.margin; y: 162; width: 32; height: 32; source: "icons/language"; colour: Theme.textSoft }

                    Label { x: 68; y: 150; height: 56; size: Theme.fontButton; text: Texts.get("settingsLanguage") }

                    Choice {
                        objectName: "btnEnglish"
                        x: Theme.margin
                        y: 218
                        width: 216
                        checked: !Texts.isHindi
                        text: "English"
                        onClicked: page.menu.chooseLanguage(true)
                    }

                    Choice {
                        objectName: "btnHindi"
                        x: 252
                        y: 218
                        width: 216
                        checked: Texts.isHindi
                        text: "हिंदी"
                        onClicked: page.menu.chooseLanguage(false)
                    }
                }
            }

            Item {
                anchors.fill: parent

                Entry { objectName: "btnRules"; place: 0; sprite: "icons/book"; text: Texts.get("rulesHeading"); onClicked: page.menu.ShowRules() }

                Entry { objectName: "btnSupport"; place: 1; sprite: "icons/mail"; text: Texts.get("supportHeading"); onClicked: page.menu.ShowMsg() }

                Entry { objectName: "btnRate"; place: 2; sprite: "icons/star"; text: Texts.get("settingsRate"); onClicked: page.menu.RateUs() }

                Entry { objectName: "btnShare"; place: 3; sprite: "icons/share"; text: Texts.get("share"); onClicked: page.menu.ShareScreenshotWithText() }

                Entry { objectName: "btnAbout"; place: 4; sprite: "icons/info"; text: Texts.get("aboutHeading"); onClicked: page.menu.ShowAboutUs() }

                Entry { objectName: "btnCredits"; place: 5; sprite: "icons/heart"; text: Texts.get("creditsHeading"); onClicked: page.menu.ShowCreditScreen() }

                Entry {
                    objectName: "btngpgsignin"
                    active: !signOutState.active
                    place: 6
                    width: parent.width
                    colour: Theme.primary
                    sprite: "icons/trophy"
                    text: Texts.get("settingsServicesIn")
                    onClicked: page.menu.gpgSignInOut()
                }

                Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 668; width: 170; height: 93; source: "logo" }
            }

            Entry {
                objectName: "btngpgsignout"
                active: signOutState.active
                place: 6
                width: parent.width
                colour: Theme.panelLight
                sprite: "icons/exit"
                text: Texts.get("settingsServicesOut")
                onClicked: page.menu.gpgSignOut()
            }

            Label {
                objectName: "txtversion"
                y: 762
                width: parent.width
                size: Theme.fontSmall
                color: Theme.textSoft
                text: versionState.text
            }
        }
    }
}
