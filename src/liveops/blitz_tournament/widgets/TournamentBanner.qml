import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A wide button with the tournament's name and countdown. A screen gives it its width and its own height;
// opened on its own over a screen, it is a strip along the bottom, as the banners of the rooms are.
View {
    id: root

    readonly property bool standsAlone: height > implicitHeight

    signal bannerClicked
    signal timerFinished

    implicitWidth: Theme.popupWidth
    implicitHeight: 230

    CardButton {
        objectName: "tournamentBanner"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.standsAlone ? Theme.gap : 0
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.standsAlone ? Math.min(root.width, 1200) - 2 * Theme.gap : root.width
        height: root.implicitHeight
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
