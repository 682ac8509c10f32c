import QtQuick
import Ludo.Dev
import Ludo.Ui

// A developer scene, with the way back to the chooser. Its texts are for developers, and are not translated.
Page {
    active: true
    onBackRequested: navigation.openChooser()

    DevNavigation { id: navigation }
}
