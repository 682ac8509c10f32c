pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Meta
import Ludo.Ui

Page {
    id: page


    objectName: "staticScreen"
    title: Texts.get("statisticsHeading")

    Deferred {
        Item {
            anchors.fill: parent

            StatisticsScript {
                imgCountry: flag
                imgPlayer: portrait.picture
                txtName: name
                txtCoin: coins
                txtLevel: level
                levelBar: bar
                levelBarText: points
                txtComputerWin: computer.won
                txtComputerLose: computer.lost
                txtMultiplayerWin: online.won
                txtMultiplayerLose: online.lost
            }

            Panel {
                y: 8
                width: parent.width
                height: 280

                Portrait { id: portrait; x: Theme.margin; y: Theme.margin; width: 140 }

                Label { id: name; objectName: "txtName"; x: 186; y: 28; width: parent.width - x - Theme.margin; height: 44; horizontalAlignment: Text.AlignLeft; size: Theme.fontTitle }

                Sprite { id: flag; x: 128; y: 140; width: 48; height: 34 }

                Well {
                    x: 186
                    y: 92
                    width: parent.width - x - Theme.margin
                    height: 64

                    CoinLabel { id: coins; objectName: "txtCoin"; anchors.centerIn: parent; size: Theme.fontTitle }
                }

                Label { id: level; x: Theme.margin; y: 188; height: 32; size: Theme.fontButton }

                Label { id: points; objectName: "levelBarText"; x: parent.width - width - Theme.margin; y: 188; height: 32; size: Theme.fontButton; color: Theme.textSoft }

                ProgressBar { id: bar; objectName: "levelBar"; x: Theme.margin; y: 228; width: parent.width - 2 * x; height: 28 }
            }

            RecordCard { id: online; objectName: "online"; y: 312; picture: "art/online"; title: Texts.get("scoresOnline") }

            RecordCard { id: computer; objectName: "computer"; y: 554; picture: "art/computer"; title: Texts.get("scoresComputer") }
        }
    }
}
