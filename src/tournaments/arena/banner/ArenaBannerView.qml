import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    readonly property var timerArea: viewState.TimerAreaViewState
    readonly property var progress: viewState.ProgressViewState
    readonly property var mainButton: viewState.MainButtonViewState

    signal bannerHideRequested
    signal arenaTournamentFinishedTimerEnded

    function handleHideBanner() {
        bannerHideRequested();
    }

    function handleInvokeTournamentFinishedTimerEndedAction() {
        arenaTournamentFinishedTimerEnded();
    }

    implicitHeight: 210

    TapArea {
        id: bannerButton

        objectName: "arenaBanner"
        anchors.fill: parent
        enabled: root.viewState.IsBannerButtonInteractable
        onTapped: root.viewModel.RequestClickBannerButton()
    }
    Slab {
        anchors.fill: parent
        scale: bannerButton.pressed ? 0.98 : 1

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gapSmall
            anchors.rightMargin: Theme.gap
            spacing: Theme.gapSmall

            Icon {
                name: "arena/emblem"
                size: 160
            }
            ColumnLayout {
                spacing: 0

                LineText {
                    Layout.fillWidth: true
                    size: Theme.fontBody + 6
                    text: root.viewState.TitleText
                    visible: text !== ""
                }
                CaptionText {
                    objectName: "bannerDescription"
                    Layout.fillWidth: true
                    Layout.maximumHeight: root.viewState.TitleText === "" ? 170 : 100
                    shrinks: true
                    text: root.viewState.DescriptionText
                    visible: text !== ""
                }
            }
            Column {
                objectName: "bannerTimer"
                visible: root.timerArea !== null

                LineText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    muted: true
                    size: Theme.fontCaption
                    text: root.timerArea?.TimerInfoText ?? ""
                }
                Chip {
                    icon: "clock"
                    size: Theme.fontCaption
                    text: root.timerArea?.TimeText ?? ""
                }
            }
            ProgressBarView {
                objectName: "bannerProgress"
                implicitWidth: 240
                text: root.progress?.ProgressText ?? ""
                to: root.progress?.MinOnlineGamesPlayedToJoin ?? 1
                value: root.progress?.OnlineGamesPlayed ?? 0
                visible: root.progress !== null
            }
            GameButton {
                objectName: "bannerMainButton"
                Layout.preferredWidth: 340
                busy: root.mainButton?.IsLoadingVisible ?? false
                color: Theme.amber
                icon: root.mainButton?.ButtonIcon ?? ""
                size: Theme.fontBody
                text: root.mainButton?.ButtonText ?? ""
                visible: root.mainButton !== null
                onClicked: root.viewModel.RequestClickMainButton()
            }
        }
    }
}
