import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// Warns of the interstitial that follows, so that no tap meant for the game lands on it.
View {
    modal: true
    stageLayer: "system"

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        InputBlocker {
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        NumberAnimation on scale  {
            from: 0.3
            to: 1
            duration: Theme.slow
            easing.type: Easing.OutBack
        }

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "video_ad"
            size: 340

            NumberAnimation on rotation  {
                from: -25
                to: 0
                duration: 2 * Theme.slow
                easing.type: Easing.OutElastic
            }
        }

        DisplayText {
            width: Theme.popupWidth
            size: Theme.fontHuge
            text: Texts.get("ad_break")
        }
    }
}
