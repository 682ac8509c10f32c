import QtQuick
import Ludo.Dev
import Ludo.Engine
import Ludo.Ui

DevPage {
    title: "Small trials"

    TestScript { anim: spin }

    Test {
        id: test

        inputText: words
        badWordsTextFile: "data/bad_words.json"
        onScreenshotSaved: path => outcome.text = "Saved " + path
    }

    ImageUplaod {
        id: uploader

        picture: "sprites/CountryFlag/India.png"
        endpoint: address.text
        onFinished: error => outcome.text = error || "Uploaded"
    }

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        height: 120
        source: "Dice/red/5"

        RotationAnimation on rotation { id: spin; objectName: "spin"; running: false; from: 0; to: 360; duration: 1500; loops: Animation.Infinite }
    }

    DevNote { y: 140; text: "F1 plays the animation, F2 stops it" }

    TextField {
        id: words

        objectName: "words"
        y: 200
        width: parent.width
        placeholderText: "Type rude words, then Enter"
        onEditingFinished: test.RemoveBadWordsOne()
    }

    component Trial: Button { width: parent.width; colour: Theme.secondary }

    Trial { objectName: "btnFlood"; y: 280; text: "Flood the console"; onClicked: test.RemoveBadWords() }

    Trial { objectName: "btnScreenshot"; y: 360; text: "Save a screenshot"; onClicked: test.ShareScreenshotWithText(text) }

    TextField {
        id: address

        objectName: "endpoint"
        y: 470
        width: parent.width
        maximumLength: 256
        placeholderText: "Where to upload"
        text: "http://127.0.0.1:8000/upload"
    }

    Trial { objectName: "btnUpload"; y: 542; text: "Upload a picture (A)"; onClicked: uploader.upload() }

    DevNote { id: outcome; objectName: "outcome"; y: 640 }
}
