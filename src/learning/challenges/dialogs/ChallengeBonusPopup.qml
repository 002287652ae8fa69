import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

DialogFrame {
    id: root

    closeVisible: false
    dismissible: false
    title: Texts.get("challenge_win")

    onHideStarted: viewModel.SetButtonsEnabled(false)
    onVisibleChanged: viewModel?.SetButtonsEnabled(true)

    PlayerAvatarView {
        Layout.alignment: Qt.AlignHCenter
        avatarId: root.viewState.AvatarId
    }
    BodyText {
        id: victoryText

        Layout.fillWidth: true
        centered: true
        opacity: 0
        text: Texts.get("game_summary_win")

        SequentialAnimation {
            running: root.visible

            Delay {
                time: chest.delay
            }
            FadeTo {
                target: victoryText
                to: 1
                duration: chest.fadeTime
            }
        }
    }
    RewardChest {
        id: chest

        Layout.alignment: Qt.AlignHCenter
        amount: root.viewState.BaseAmountText
        delay: 750
        fadeTime: Theme.slow
    }
    GameButton {
        objectName: "okButton"
        Layout.fillWidth: true
        enabled: root.viewState.AreButtonsEnabled
        text: Texts.get("claim")

        onClicked: root.viewModel.OnOkButtonPress()
    }
    RVButton {
        objectName: "cancelButton"
        Layout.fillWidth: true
        enabled: root.viewState.AreButtonsEnabled
        isAdAvailable: root.viewState.IsRewardedVideoAvailable
        isAdLoading: root.viewState.IsRewardedVideoLoading

        onClicked: root.viewModel.OnAdButtonPress()

        Chip {
            objectName: "bonusAmountText"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.top
            icon: "gold"
            text: root.viewState.BonusAmountText

            PulsingAnimation {
                halfTime: 600
                peak: 1.2
            }
        }
    }
}
