import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// A running analysis, with its progress from 0 to 1 and a button to stop it.
PopupCard {
    id: root

    property alias progress: bar.value
    property alias stepText: bar.text

    signal stopClicked

    closeVisible: false
    title: Texts.get("analysis_in_progress")

    Hourglass {
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: Theme.gapSmall
        size: Theme.iconLarge
        Component.onCompleted: rotate(1, true)
    }
    BodyText {
        Layout.fillWidth: true
        centered: true
        text: Texts.get("analysis_time_info")
    }
    ProgressBarView {
        id: bar

        objectName: "analysisProgress"
        Layout.fillWidth: true
        animated: false
    }
    GameButton {
        objectName: "stopAnalysisButton"
        Layout.fillWidth: true
        color: Theme.teal
        icon: "stop"
        text: Texts.get("stop_analysis")
        onClicked: root.stopClicked()
    }
}
