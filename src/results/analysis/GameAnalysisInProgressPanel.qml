import QtQuick
import Chess.Ui.Framework

// Covers a screen while it analyses its game.
Rectangle {
    id: root

    property int step: 0
    property int length: 0

    signal stopClicked

    anchors.fill: parent
    color: Theme.scrim

    InputBlocker {
    }
    AnalysisProgressCard {
        anchors.centerIn: parent
        progress: root.length > 0 ? root.step / root.length : 0
        stepText: root.step + "/" + root.length
        onStopClicked: root.stopClicked()
    }
}
