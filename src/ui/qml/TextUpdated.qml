import QtQuick
import Ludo.Engine

// A label that fills itself from the language table, by its own name, and follows the language.
Label {
    property string key: objectName
    // Shown when the table lacks the key.
    property string authoredText
    // Code sets `authoredText`; the table is not consulted.
    property bool isHandleRunTime: false

    text: !isHandleRunTime && Localisation.has(key) ? Texts.get(key) : Texts.display(authoredText)
}
