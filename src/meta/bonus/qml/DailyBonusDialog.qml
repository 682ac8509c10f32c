pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Meta
import Ludo.Ui

Dialog {
    id: dialog

    objectName: "dailyRewardPanel"
    title: Texts.get("dailyHeading")
    colour: Theme.accent
    spacing: 14

    Deferred {
        Column {
            width: dialog.innerWidth
            spacing: dialog.spacing

            Well {
                objectName: "container"
                width: dialog.innerWidth
                height: 362

                DailyBonusScript { id: bonus; txtDay: day; txtReward: reward; doubleUpButton: doubleUp }

                BackKeyHandler { onPressed: bonus.claimDailyBonus() }

                Treasure { objectName: "highlightbg"; y: 66; width: parent.width; pictureSize: 186; source: "art/gift" }

                Label { id: day; objectName: "Day"; y: 16; width: parent.width; size: Theme.fontTitle + 4 }

                CoinLabel { id: reward; objectName: "Reward"; anchors.horizontalCenter: parent.horizontalCenter; y: 274; size: Theme.fontHuge + 6 }
            }

            Label { width: dialog.innerWidth; color: Theme.textSoft; text: Texts.get("dailyHint") }

            Button {
                id: doubleUp

                objectName: "doubleUpButton"
                width: dialog.innerWidth
                colour: Theme.accent
                sprite: "icons/video"
                text: Texts.get("dailyDouble")
                onClicked: bonus.DoubleUpCoinsWin()
            }

            Button { objectName: "btnClaim"; width: dialog.innerWidth; text: Texts.get("dailyClaim"); onClicked: bonus.claimDailyBonus() }
        }
    }
}
