import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A wide button with the tournament's name and countdown.
View {
    id: root

    signal bannerClicked
    signal timerFinished

    implicitWidth: Theme.popupWidth
    implicitHeight: 230

    CardButton {
        objectName: "tournamentBanner"
        anchors.fill: parent
        onClicked: root.bannerClicked()

        Icon {
            id: logo

            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            name: "rooms/blitz_tournament_logo"
            size: 180
        }
        Column {
            anchors.left: logo.right
            anchors.right: parent.right
            anchors.margins: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gapSmall

            LineText {
                width: parent.width
                size: Theme.fontHeading
                text: Texts.get("blitz_tournament_title")
            }
            CaptionedTimer {
                caption: root.viewState.CaptionKey ? Texts.get(root.viewState.CaptionKey) : ""
                seconds: root.viewState.RemainingSeconds
                showSeconds: false
                onElapsed: root.timerFinished()
            }
        }
    }
}
