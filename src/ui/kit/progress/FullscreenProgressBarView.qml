import QtQuick
import Chess.Ui.Framework

// Dims its parent behind a spinner, and takes every tap, while visible.
Rectangle {
    anchors.fill: parent
    color: Theme.scrim

    InputBlocker {
    }
    LoadingIndicator {
        objectName: "loadingIndicator"
        anchors.centerIn: parent
        size: 180
    }
}
