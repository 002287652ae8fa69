import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    ribbonColor: Theme.amber
    title: Texts.get("congratulations")
    onDismissed: viewModel.RequestDismiss()

    behind: Rays {
        anchors.centerIn: parent
        size: 1700
    }

    HeadingText {
        Layout.fillWidth: true
        centered: true
        text: Texts.get("your_result")
    }
    Well {
        Layout.fillWidth: true
        implicitHeight: Theme.rowHeight

        Row {
            anchors.centerIn: parent
            spacing: 2 * Theme.gapLarge

            IconText {
                objectName: "positionLabel"
                icon: "ranking"
                size: Theme.fontTitle
                text: root.viewState.PositionText
            }
            IconText {
                objectName: "pointsLabel"
                icon: "arena/point"
                size: Theme.fontTitle
                text: root.viewState.PointsText
            }
        }
    }
    HeadingText {
        Layout.fillWidth: true
        centered: true
        text: Texts.get("your_prizes")
    }
    ArenaRewardGrid {
        Layout.fillWidth: true
        rewards: root.viewState.ArenaRewards
    }
    GameButton {
        objectName: "claimButton"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.mainButtonHeight
        busy: root.viewState.IsClaimButtonLoadingVisible
        enabled: root.viewState.IsButtonsInteractable
        text: Texts.get("claim")
        onClicked: root.viewModel.RequestClaim()
    }
}
