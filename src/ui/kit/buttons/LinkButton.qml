import QtQuick
import Chess.Ui.Framework

// An underlined text for the quietest actions.
TapArea {
    id: root

    property alias text: label.text
    property alias size: label.size
    property alias danger: label.danger

    implicitWidth: label.implicitWidth + 2 * Theme.gap
    implicitHeight: 100

    LineText {
        id: label

        anchors.centerIn: parent
        width: parent.width
        centered: true
        font.underline: true
        font.weight: Font.Bold
        muted: true
        opacity: root.pressed || !root.enabled ? 0.55 : 1
    }
}
