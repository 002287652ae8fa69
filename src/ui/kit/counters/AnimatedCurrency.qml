import QtQuick
import Chess.Ui.Framework

// A reward: its icon throbs in turning rays while visible, with the amount below.
Item {
    id: root

    property alias icon: picture.name
    property alias text: label.text
    property real size: Theme.iconLarge
    property int animationTime: 5000

    implicitWidth: size * 1.4
    implicitHeight: size * 1.2 + label.height

    Rays {
        anchors.centerIn: picture
        size: root.size * 2.1
        turnTime: root.animationTime
    }
    Icon {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.size * 0.1
        size: root.size

        PulsingAnimation {
            easingType: Easing.InQuart
            halfTime: root.animationTime / 10
            peak: 1.3
        }
    }
    DisplayText {
        id: label

        anchors.bottom: parent.bottom
        width: parent.width
    }
}
