import QtQuick
import Chess.Ui.Framework

// A bar that fills to `value`, with a text on it.
Rectangle {
    id: root

    property real from: 0
    property real to: 1
    property real value: 0
    property bool animated: true
    property int fillDuration: Theme.slow
    property color fillColor: Theme.green
    property alias text: label.text
    property real shownValue: value
    readonly property real fraction: to > from ? Math.max(0, Math.min(1, (shownValue - from) / (to - from))) : 0

    implicitWidth: 600
    implicitHeight: 68
    border.color: Theme.ink
    border.width: Theme.outline
    color: Theme.night
    radius: height / 2

    Behavior on shownValue {
        enabled: root.animated

        NumberAnimation {
            duration: root.fillDuration
            easing.type: Easing.OutQuad
        }
    }

    Rectangle {
        x: Theme.outline
        y: Theme.outline
        width: height + (parent.width - 2 * x - height) * root.fraction
        height: parent.height - 2 * y
        color: root.fillColor
        radius: height / 2
        visible: root.fraction > 0

        Rectangle {
            x: parent.height * 0.3
            y: parent.height * 0.12
            width: parent.width - 2 * x
            height: parent.height * 0.3
            color: Theme.gloss
            radius: height / 2
        }
    }
    DisplayText {
        id: label

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        width: parent.width - parent.height
        size: Math.min(Theme.fontBody, root.height * 0.6)
    }
}
