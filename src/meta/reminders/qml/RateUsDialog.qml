pragma ComponentBehavior: Bound
import QtQuick
import Ludo.Engine
import Ludo.Meta
import Ludo.Ui

Dialog {
    id: offer

    objectName: "RateUsPopup"
    title: Texts.get("rateUsHeading")
    spacing: 16

    Deferred {
        Column {
            width: offer.innerWidth
            spacing: offer.spacing

            Item {
                width: offer.innerWidth
                height: 112

                RateUsPopup { id: answers; dialog: offer }

                // The key closes the popup and reaches nothing beneath it, such as a result that refuses it.
                BackKeyHandler { onPressed: answers.BackKeyClicked() }

                // An arc of stars, the largest in the middle.
                Repeater {
                    model: 5

                    Sprite {
                        required property int index
                        readonly property int place: index - 2

                        x: (offer.innerWidth - width) / 2 + 90 * place - 2.5 * place * Math.abs(place)
                        y: 16 * Math.abs(place) + 3 * place * place
                        width: 96 - 14 * Math.abs(place)
                        height: width
                        rotation: 10 * place
                        source: "art/star_on"
                    }
                }
            }

            Label { width: offer.innerWidth; wrapMode: Text.Wrap; size: Theme.fontBody + 2; text: Texts.get("rateUsQuestion") }

            Button { objectName: "btnSure"; width: offer.innerWidth; sprite: "icons/star"; text: Texts.get("rateUsSure"); onClicked: answers.SureBtnClicked() }

            Item {
                width: offer.innerWidth
                height: 56

                component Refusal: Button { width: (parent.width - Theme.gap) / 2; height: parent.height; size: Theme.fontBody }

                Refusal { objectName: "btnNotNow"; colour: Theme.secondary; text: Texts.get("rateUsNotNow"); onClicked: answers.NotNowBtnClicked() }

                Refusal { objectName: "btnNever"; x: width + Theme.gap; colour: Theme.panelLight; text: Texts.get("rateUsNever"); onClicked: answers.DontBtnClicked() }
            }
        }
    }
}
