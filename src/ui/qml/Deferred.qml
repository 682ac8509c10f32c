import QtQuick

// Makes its one delegate when it first shows, and keeps it: for what most visits to a scene never see, since
// making objects is most of what a scene costs. The delegate takes the repeater's place among its siblings, and
// nothing outside it may refer to what it holds. Behaviours inside it wake at that first showing, as they would
// anyway.
Repeater {
    property bool wasShown: false

    model: wasShown ? 1 : 0
    onVisibleChanged: if (visible) wasShown = true
    Component.onCompleted: wasShown = wasShown || visible
}
