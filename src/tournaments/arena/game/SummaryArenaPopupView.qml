import QtQuick
import QtQuick.Layouts
import Chess.Results
import Chess.Ui.Framework
import Chess.Ui.Kit

SummaryPopupView {
    id: root

    readonly property var arena: viewState.Extension
    readonly property int bonusPoints: arena.BonusPointsGranted

    onBonusPointsChanged: {
        if (bonusPoints > 0)
            flight.startAnimation();
    }

    Well {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall
        implicitHeight: Theme.touchSize

        LoadingIndicator {
            anchors.centerIn: parent
            size: Theme.icon
            visible: !root.arena.IsStandingAvailable
        }
        RowLayout {
            anchors.centerIn: parent
            spacing: Theme.gapSmall
            visible: root.arena.IsStandingAvailable

            IconText {
                objectName: "rankingPositionText"
                Layout.rightMargin: Theme.gapLarge
                icon: "ranking"
                size: Theme.fontHeading
                text: root.arena.RankingPositionText
            }
            Icon {
                id: pointIcon

                name: "arena/point"
            }
            LineText {
                objectName: "currentPointsText"
                size: Theme.fontHeading
                text: root.arena.CurrentPointsText
            }
            LineText {
                objectName: "newPointsText"
                muted: true
                text: root.arena.NewPointsText
            }
        }
        PointFlight {
            id: flight

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2 * parent.height
            icon: "arena/point"
            target: pointIcon
            onAnimationComplete: root.viewModel.OnBonusPointAnimationComplete()
        }
    }
    RVButton {
        id: bonusButton

        objectName: "rvBonusButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 420
        Layout.topMargin: Theme.gapSmall
        enabled: root.arena.IsRvBonusButtonInteractable
        isAdAvailable: root.arena.IsRvAvailable
        isAdLoading: root.arena.IsRvLoading
        opacity: enabled ? 1 : 0.5
        text: root.arena.RvBonusText
        visible: root.arena.IsRvBonusButtonVisible
        onClicked: root.viewModel.RequestShowRvAd()

        Icon {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -Theme.lip / 2
            name: "arena/point"
            // No video brings no point, and the longer words take the room.
            visible: bonusButton.isAdAvailable || bonusButton.isAdLoading
        }
    }
}
