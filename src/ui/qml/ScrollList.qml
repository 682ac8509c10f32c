import QtQuick
import QtQuick.Templates as T
import Ludo.Engine

// A scrolling column. Rows take `rowWidth`; behaviours add theirs to `rows`.
Flickable {
    id: list

    property bool active: true
    property alias spacing: column.spacing
    readonly property Item rows: column
    readonly property real rowWidth: column.width
    default property alias content: column.data

    function scrollToEnd() {
        column.forceLayout();
        contentY = Math.max(0, contentHeight - height);
    }

    visible: active
    clip: true
    contentHeight: column.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollBar.vertical: T.ScrollBar {
        width: 6
        visible: size < 1
        minimumSize: 0.08
        contentItem: Plate { radius: 3; color: Theme.panelEdge }
    }

    // Keeps the row with the keyboard focus in view.
    Connections {
        target: list.visible ? list.Window.window : null

        function onActiveFocusItemChanged() {
            const focused = list.Window.activeFocusItem;
            let ancestor = focused;
            while (ancestor && ancestor !== column)
                ancestor = ancestor.parent;
            if (!ancestor)
                return;
            const top = focused.mapToItem(column, 0, 0).y;
            list.contentY = Math.min(top, Math.max(list.contentY, top + focused.height - list.height));
        }
    }

    Column {
        id: column

        x: 10
        width: list.width - 20
        spacing: Theme.gap
    }
}
