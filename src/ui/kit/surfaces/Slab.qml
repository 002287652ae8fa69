import QtQuick
import Chess.Ui.Framework

// The shape of buttons and cards: an outlined face on a darker lip, into which it sinks when pressed.
// Children lie on the face.
Item {
    id: root

    default property alias content: face.data
    property color color: Theme.ivory
    property real radius: Theme.radius
    property real lip: Theme.lip
    property bool sunk: false
    property bool glossy: false
    readonly property bool isLight: color.hslLightness > 0.72
    property real travel: sunk ? lip * 0.75 : 0

    Behavior on travel  {
        enabled: root.sunk

        NumberAnimation {
            duration: Theme.instant
        }
    }

    Rectangle {
        y: Theme.gapTiny + root.travel
        width: root.width
        height: root.height - root.travel * 1.5
        color: Theme.shadow
        radius: root.radius
    }
    Rectangle {
        y: root.travel
        width: root.width
        height: root.height - y
        border.color: Theme.ink
        border.width: Theme.outline
        color: Theme.shaded(root.color)
        radius: root.radius
    }
    Rectangle {
        id: face

        x: Theme.outline
        y: Theme.outline + root.travel
        width: root.width - 2 * Theme.outline
        height: root.height - 2 * Theme.outline - root.lip
        radius: root.radius - Theme.outline

        gradient: Gradient {
            GradientStop {
                position: 0
                color: root.glossy || root.isLight ? Theme.lit(root.color) : root.color
            }
            GradientStop {
                position: 0.7
                color: root.color
            }
        }

        Rectangle {
            x: Math.min(parent.radius * 0.55, 22)
            y: Theme.gapTiny
            width: parent.width - 2 * x
            height: parent.height * 0.36
            color: Theme.gloss
            radius: Math.max(0, parent.radius - Theme.gapTiny)
            visible: root.glossy
        }
    }
}
