import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// An offer's scene and name under a string of lights. It enters after the popup has, and then the lights blink.
Item {
    id: root

    property alias source: scene.source
    property alias text: title.text
    property bool idles: true
    property real entrance: 0

    SequentialAnimation on entrance  {
        PauseAnimation {
            duration: 250
        }

        NumberAnimation {
            to: 1
            duration: Theme.slow
            easing.type: Easing.OutBack
        }
    }

    Picture {
        id: scene

        anchors.fill: parent
    }

    DisplayText {
        id: title

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gapSmall
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.gapLarge
        color: Theme.highlight
        scale: root.entrance

        PulsingAnimation {
            visible: root.idles && root.entrance === 1
        }
    }

    BlinkingLights {
        x: Theme.gap
        width: parent.width - 2 * x
        opacity: root.entrance
    }
}
