import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Online
import Ludo.Ui

Backdrop {
    id: home

    required property EventManage menu
    required property OnlineEntry entry
    required property FBholder profile
    // The dock gives up its place to a banner.
    property bool hasBanner: false
    readonly property alias topBar: topBar
    readonly property alias modes: modes
    readonly property alias onlineBadge: onlineBadge
    readonly property alias onlineCount: onlineCount
    readonly property alias freeCoinsButton: freeCoins
    readonly property alias likeButton: like
    readonly property alias moreGamesButton: moreGames
    readonly property list<QtObject> decorations: [sparkle1, sparkle2, sparkle3, sparkle4]

    objectName: "HomeScreen"

    Sprite { x: 0; y: 40; width: 540; height: 340; source: "menu/rays" }

    Item {
        Sparkle { id: sparkle1; x: 96; y: 104; width: 22 }
        Sparkle { id: sparkle2; x: 424; y: 112; width: 28 }
        Sparkle { id: sparkle3; x: 110; y: 296; width: 18 }
        Sparkle { id: sparkle4; x: 408; y: 294; width: 20 }
    }

    Sprite { x: 77; y: 98; width: 386; height: 210; source: "logo" }

    HomeTopBar { id: topBar; menu: home.menu; profile: home.profile }

    HoldRing {
        x: freeCoins.x + (freeCoins.width - width) / 2
        y: freeCoins.y - 6
        width: freeCoins.pictureSize + 12
        height: width
        giftButton: freeCoins
    }

    PictureButton {
        id: freeCoins

        property int amount

        objectName: "HomeFreeCoinsButton"
        x: 6
        y: 112
        width: 76
        source: "art/video"
        text: Texts.get("homeFreeCoins")
        caption: "+" + amount
        captionColour: Theme.gold
        onClicked: home.menu.GetFreeCoins(true)
    }

    PictureButton {
        id: like

        objectName: "FacebookLikeButton"
        x: 6
        y: freeCoins.active ? 214 : 112
        width: 76
        source: "art/like"
        text: Texts.get("homeLike")
        onClicked: { home.menu.buttonClick(); home.menu.ShowFBlikeReward(true); }
    }

    PictureButton {
        id: moreGames

        objectName: "MoreGamesButton"
        active: false
        x: 458
        y: 112
        width: 76
        pictureRadius: 14
        text: Texts.get("homeMoreGames")
        onClicked: { home.menu.buttonClick(); home.menu.moregame(); }
    }

    Item {
        id: modes

        // Raised on the first visit of a run, when the tiles make an entrance.
        property int modeon: 0

        x: Theme.margin
        y: 328
        onModeonChanged: if (Window.window) entrance.start()

        ModeTile {
            id: online

            objectName: "btnOnline"
            colour: Theme.blue
            source: "art/online"
            text: Texts.get("homeOnline")
            onClicked: home.entry.OnlinePlayer()

            Well {
                id: onlineBadge

                objectName: "totalUsers"
                x: 10
                y: 10
                width: onlineCount.implicitWidth + 38
                height: 28
                radius: 14

                Plate { x: 10; y: 9; width: 10; height: 10; radius: 5; color: Theme.green }

                Label { id: onlineCount; x: 26; height: parent.height; size: Theme.fontSmall }
            }
        }

        ModeTile {
            id: friends

            objectName: "btnFriends"
            x: width + Theme.gap
            colour: Theme.red
            source: "art/friends"
            text: Texts.get("homeFriends")
            onClicked: home.entry.FriendsPlayer()
        }

        ModeTile {
            id: computer

            objectName: "btnComputer"
            y: height + Theme.gap
            colour: Theme.green
            source: "art/computer"
            text: Texts.get("homeComputer")
            onClicked: home.menu.ComputerPlayer()
        }

        ModeTile {
            id: local

            objectName: "btnLocal"
            x: friends.x
            y: computer.y
            colour: Theme.yellow
            source: "art/local"
            text: Texts.get("homeLocal")
            onClicked: home.menu.LocalPlayer()
        }

        NumberAnimation {
            id: entrance

            targets: [online, friends, computer, local]
            property: "scale"
            from: 0.7
            to: 1
            duration: Theme.slow
            easing.type: Easing.OutBack
        }
    }

    component Shortcut: Button {
        y: 746
        width: 156
        height: 54
        radius: 16
        size: Theme.fontSmall + 2
        colour: Theme.panelLight
    }

    Shortcut {
        objectName: "btnRules"
        x: Theme.margin
        width: 188
        sprite: "icons/book"
        text: Texts.get("rulesHeading")
        onClicked: home.menu.ShowRules()
    }

    Shortcut {
        objectName: "btnStatistics"
        x: 224
        width: 132
        sprite: "icons/chart"
        text: Texts.get("homeStatistics")
        onClicked: home.profile.ShowStaticScreen()
    }

    Shortcut {
        objectName: "btnShare"
        x: 368
        width: 148
        sprite: "icons/share"
        text: Texts.get("share")
        onClicked: home.menu.ShareScreenshotWithText()
    }

    HomeDock { menu: home.menu; visible: !home.hasBanner }
}
