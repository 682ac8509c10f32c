import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

// The rewards and collections along the foot of the home screen.
Item {
    id: dock

    required property EventManage menu

    y: 822
    width: Theme.designWidth
    height: Theme.designHeight - y

    Panel { x: Theme.gap; y: 26; width: dock.width - 2 * x; height: 96 }

    component Entry: PictureButton {
        required property int place

        x: 22 + 100 * place
        y: 8
        pictureSize: 76
    }

    Entry { objectName: "btnStore"; place: 0; source: "art/store"; text: Texts.get("homeStore"); onClicked: dock.menu.showStore() }

    Entry { objectName: "btnInventory"; place: 1; source: "art/dice_skins"; text: Texts.get("homeDice"); onClicked: dock.menu.ShowInventoryScreen() }

    Entry {
        objectName: "btnSpin"
        place: 2
        y: -10
        pictureSize: 94
        source: "art/wheel"
        text: Texts.get("homeSpin")
        onClicked: dock.menu.btnmenuSpeenClick()
    }

    Entry { objectName: "btnLeaderboard"; place: 3; source: "art/trophy"; text: Texts.get("homeRanks"); onClicked: dock.menu.showLeaderBoard() }

    Entry { objectName: "btnAchievements"; place: 4; source: "art/crown"; text: Texts.get("homeAwards"); onClicked: dock.menu.showAchievements() }
}
