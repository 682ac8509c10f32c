import QtQuick
import Ludo.Engine
import Ludo.Ui

// The feature that a house ad is about.
QtObject {
    required property int number

    readonly property var all: [
        { key: "adWheel", picture: "art/wheel", mascot: "pellum", colour: Theme.accent },
        { key: "adFriends", picture: "art/friends", mascot: "lumette", colour: Theme.red },
        { key: "adDice", picture: "art/dice_skins", mascot: "zorvan", colour: Theme.green },
        { key: "adDaily", picture: "art/calendar", mascot: "kadet", colour: Theme.blue }
    ]
    readonly property var chosen: all[number % all.length]
    readonly property string title: Texts.get(chosen.key)
    readonly property string line: Texts.get(chosen.key + "Line")
    readonly property string picture: chosen.picture
    readonly property string mascot: "PictelleCharacters/" + chosen.mascot
    readonly property color colour: chosen.colour
}
