import QtQuick

// Plain text, never markup. Given a width, it shrinks to fit and then elides, unless it wraps.
Text {
    property bool active: true
    property int size: Theme.fontBody

    visible: active
    color: Theme.text
    font.family: Theme.fontFamily
    font.bold: true
    font.pixelSize: size
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.ceil(size * 0.65)
    elide: wrapMode === Text.NoWrap ? Text.ElideRight : Text.ElideNone
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
