pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Match
import Ludo.Ui

// Who sits in a seat.
Dialog {
    id: dialog

    property var player: ({ name: "", photo: "", flag: "", country: "", wins: "", losses: "" })

    objectName: "User_Details"
    title: Texts.get("showProfile")
    spacing: Theme.gap
    closable: true

    // Made at the first showing: most players never look.
    Deferred {
        Column {
            width: dialog.innerWidth
            spacing: dialog.spacing

            Sprite { x: (dialog.innerWidth - width) / 2; width: 132; height: width; radius: 30; fill: Fill.Crop; source: dialog.player.photo }

            Label { objectName: "Player_Name"; width: dialog.innerWidth; size: Theme.fontTitle; text: dialog.player.name }

            Item {
                width: dialog.innerWidth
                height: 40

                Sprite { x: (parent.width - country.contentWidth - country.leftPadding) / 2; y: 3; width: 36; height: 26; source: dialog.player.flag }

                Label {
                    id: country

                    objectName: "Country_Name"
                    width: parent.width
                    height: 32
                    leftPadding: dialog.player.flag ? 46 : 0
                    color: Theme.textSoft
                    text: dialog.player.country
                }
            }

            Item {
                width: dialog.innerWidth
                height: 52

                ScoreWell { objectName: "Win_Count"; caption: Texts.get("resultWins"); sprite: "icons/trophy"; text: dialog.player.wins }

                ScoreWell { objectName: "Lose_Count"; x: parent.width - width; caption: Texts.get("resultLosses"); sprite: "icons/flag"; text: dialog.player.losses }
            }
        }
    }
}
