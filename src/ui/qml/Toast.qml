import QtQuick

// A short notice that takes no taps. Whoever shows it also hides it.
Well {
    id: toast

    property alias text: label.text

    active: false
    x: Math.round((Theme.designWidth - width) / 2)
    y: Theme.designHeight - height - Theme.bannerHeight - Theme.gap
    width: label.contentWidth + 2 * Theme.margin
    height: label.height + 2 * Theme.gap
    radius: 24
    color: Theme.ivory
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    NumberAnimation on opacity { running: toast.visible; from: 0; to: 1; duration: Theme.normal }

    Label {
        id: label

        anchors.centerIn: parent
        width: Theme.designWidth - 5 * Theme.margin
        wrapMode: Text.Wrap
        color: Theme.textDark
    }
}
