import QtQuick
import Chess.Ui.Framework

// What lies behind every scene.
Rectangle {
    gradient: Gradient {
        GradientStop {
            color: Theme.backdropTop
            position: 0
        }
        GradientStop {
            color: Theme.backdropBottom
            position: 1
        }
    }
}
