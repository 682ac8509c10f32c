import QtQuick
import Ludo.Game
import Ludo.Ui

Node {
    id: screen

    required property FBholder profile
    required property DropdownManager picker
    readonly property alias form: form
    readonly property alias countries: countries

    objectName: "updateProfileScreen"
    active: false

    UpdataUserProfile {
        id: userProfile

        lblName: form.nameField
        avatarList: form.avatarList
        countryList: countries.list
    }

    ProfileForm { id: form; profile: screen.profile; picker: screen.picker; controller: userProfile }

    CountryList { id: countries; picker: screen.picker; controller: userProfile; onBackRequested: screen.profile.firstContinueClick() }
}
