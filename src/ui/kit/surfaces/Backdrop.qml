import QtQuick
import Chess.Ui.Framework

// What lies behind every screen: deep blue-green, lit from above, with a faint board.
Rectangle {
    readonly property bool isLight: false

    anchors.fill: parent

    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.backdropTop
        }
        GradientStop {
            position: 1
            color: Theme.backdropBottom
        }
    }

    Picture {
        anchors.fill: parent
        fillMode: Picture.Crop
        source: "kit/board_pattern"
    }
}
