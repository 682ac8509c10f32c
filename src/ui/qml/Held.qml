import QtQuick

// Stands in for a part that is made at its first showing: behaviours write to it from the start, and the part,
// once made, follows what it holds.
Item {
    property bool active: true
    property bool checked
    property string text
}
