import QtQuick
import Ludo.Engine
import Ludo.Game
import Ludo.Ui

// A local player's name, beside the pawn.
TextField {
    id: field

    required property EventManage menu
    required property string colour
    required property int number

    height: 60
    leftPadding: 58
    rightPadding: 8
    maximumLength: 12
    text: "Player " + number
    placeholderText: "Player " + number
    onEditingFinished: menu.RemoveBadWordsOne(field)
    // Once the event that focused it is over: a tap places the cursor after it.
    onActiveFocusChanged: if (activeFocus) Promise.resolve().then(() => selectAll())

    Sprite { x: 12; y: 7; width: 35; height: 46; source: "pawn/" + field.colour }
}
