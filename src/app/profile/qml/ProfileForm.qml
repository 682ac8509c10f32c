pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

Page {
    id: page

    required property FBholder profile
    required property DropdownManager picker
    required property UpdataUserProfile controller
    readonly property Item picture: portrait.picture
    readonly property alias nameField: nameField
    readonly property alias flag: flag
    readonly property alias countryName: countryName
    readonly property alias avatarList: avatarList
    readonly property alias signInButton: signIn
    readonly property alias signOutButton: signOut
    readonly property alias referralCode: referralCode

    objectName: "FirstPopup"
    title: Texts.get("profileHeading")
    // The only way on is to confirm.
    Component.onCompleted: backButton.active = false

    ImageId { id: imageId }

    Panel {
        width: parent.width
        height: 168

        Portrait { id: portrait; x: 20; y: 20; width: 128 }

        TextField {
            id: nameField

            objectName: "NameInput"
            x: 164
            y: 20
            width: 308
            height: 58
            rightPadding: 52
            maximumLength: 20
            placeholderText: Texts.get("profileName")
            onEditingFinished: page.profile.RemoveBadWordsOne()

            Tappable {
                objectName: "btnEditName"
                anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                text: Texts.get("profileEditName")
                onClicked: page.profile.nameEdit()

                Sprite { anchors.centerIn: parent; width: 26; height: 26; source: "icons/edit"; colour: Theme.textHint }
            }
        }

        Tappable {
            id: country

            objectName: "btnCountry"
            x: 164
            y: 90
            width: 308
            height: 58
            radius: 14
            text: Texts.get("selectYourCountry")
            onClicked: page.picker.ActivateDropDown()

            Well { anchors.fill: parent; radius: 14; color: country.hovered ? Theme.backdrop : Theme.well }

            Sprite { id: flag; x: 12; y: 14; width: 43; height: 30 }

            Label { id: countryName; objectName: "txtcounterName"; x: 66; width: 202; height: parent.height; horizontalAlignment: Text.AlignLeft }

            Sprite { x: 272; y: 17; width: 24; height: 24; source: "icons/next"; colour: Theme.textSoft }
        }
    }

    Panel {
        y: 190
        width: parent.width
        height: 428

        Label { y: 10; width: parent.width; height: 40; size: Theme.fontBody + 2; text: Texts.get("profileAvatars") }

        ScrollList {
            id: avatarList

            x: 6
            y: 52
            width: parent.width - 2 * x
            height: 368

            Item {
                width: avatarList.rowWidth
                height: 368

                Repeater {
                    model: page.visible ? page.controller.playersImage : []

                    Tappable {
                        id: avatar

                        required property int index
                        required property string modelData
                        // Rows of five and four, in turn, until the last three.
                        readonly property int row: index < 5 ? 0 : index < 9 ? 1 : index < 14 ? 2 : 3
                        readonly property int column: index - [0, 5, 9, 14][row]

                        objectName: "avatar" + index
                        x: 5 + 92 * (column + [0, 0.5, 0, 1][row])
                        y: 4 + 91 * row
                        width: 82
                        height: 82
                        checked: index === page.controller.glow
                        text: Texts.get("profileAvatar") + " " + (index + 1)
                        onClicked: imageId.Playerid(index)

                        Portrait {
                            width: parent.width
                            rim: avatar.checked ? 5 : 2
                            color: avatar.checked ? Theme.accent : avatar.hovered ? Theme.ivory : Theme.panelEdge
                            source: avatar.modelData
                        }

                        TickBadge { active: avatar.checked; x: 56; y: 56 }
                    }
                }
            }
        }
    }

    Button {
        id: signIn

        objectName: "btnlogin"
        y: 642
        width: 220
        height: 72
        colour: Theme.blue
        sprite: "icons/user"
        text: Texts.get("signIn")
        onClicked: page.profile.FBlogin()
    }

    Button {
        id: signOut

        objectName: "btnlogout"
        anchors.fill: signIn
        colour: Theme.panelLight
        sprite: "icons/exit"
        text: Texts.get("signOut")
        onClicked: page.profile.Logout()
    }

    Button {
        objectName: "btnContinue"
        x: signIn.active || signOut.active ? signIn.width + Theme.gap : 0
        y: signIn.y
        width: parent.width - x
        height: signIn.height
        sprite: "icons/check"
        text: Texts.get("profileSave")
        onClicked: { nameField.focus = false; page.profile.continueClick(); }
    }

    Row {
        visible: referralCode.text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: 734
        spacing: 8

        Label { height: 28; size: Theme.fontSmall + 2; color: Theme.textSoft; text: Texts.get("profileReferral") }

        Label { id: referralCode; objectName: "referalCodetext"; height: 28; size: Theme.fontSmall + 2 }
    }
}
