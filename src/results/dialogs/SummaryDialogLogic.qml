import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// The children of a derived dialog become further rows of the summary. Its holder hides it.
DialogFrame {
    id: root

    default property alias summaryRows: summary.data
    readonly property bool isCelebrating: viewState.IsCelebrating

    signal okClicked
    signal cancelClicked

    function handleShow() {
        show();
    }

    function handlePlayUnlock() {
        padlock.playAnimation();
    }

    closeVisible: viewState.AreButtonsShown
    dismissible: viewState.AreButtonsShown
    title: viewState.HasVictoryHeader ? "" : viewState.Title
    onHideStarted: viewModel.OnHideEvent()
    onIsCelebratingChanged: {
        if (isCelebrating)
            confetti.burst();
    }
    onShown: viewModel.OnShowEvent()
    onVisibleChanged: {
        if (visible)
            viewModel.OnEnable();
    }

    behind: [
        Confetti {
            id: confetti

            parent: root
            z: 1
        },
        SummaryHeader {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.cardItem.y - height - Theme.gapSmall
            avatar: ({
                    "AvatarID": root.viewState.AvatarId
                })
            result: "Win"
            shown: visible
            visible: root.viewState.HasVictoryHeader
        }
    ]
    rows: [
        ColumnLayout {
            id: summary

            Layout.fillWidth: true
            spacing: Theme.gap
            visible: root.viewState.IsSummaryPanelShown

            DisplayText {
                objectName: "victoryText"
                Layout.fillWidth: true
                color: Theme.gold
                opacity: 0
                size: Theme.fontHuge
                text: root.viewState.Title
                visible: root.viewState.HasVictoryHeader

                SequentialAnimation on opacity  {
                    running: root.viewState.HasVictoryHeader

                    PauseAnimation {
                        duration: 750
                    }
                    NumberAnimation {
                        to: 1
                        duration: 400
                    }
                }
            }
            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: root.viewState.IsTournamentWin ? "trophy" : root.viewState.LabelSprite
                size: Theme.iconLarge
                visible: !root.viewState.HasVictoryHeader

                Rays {
                    anchors.centerIn: parent
                    z: -1
                    size: 400
                    visible: root.viewState.IsTournamentWin && root.isCelebrating
                }
            }
            BodyText {
                objectName: "descriptionText"
                Layout.fillWidth: true
                centered: true
                text: root.viewState.Description
            }
            Lock {
                id: padlock

                objectName: "padlock"
                Layout.alignment: Qt.AlignHCenter
                size: Theme.iconLarge
                visible: root.viewState.IsLockShown
            }
        },
        Well {
            objectName: "gameAnalysisPanel"
            Layout.fillWidth: true
            implicitHeight: Theme.touchSize
            visible: root.viewState.IsAnalysisPanelShown

            Row {
                anchors.centerIn: parent
                spacing: Theme.gapLarge

                IconText {
                    icon: "analysis"
                    text: Texts.get("analysis")
                }
                IconText {
                    icon: "gold"
                    text: root.viewState.AnalysisCost
                }
            }
        },
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            visible: root.viewState.AreButtonsShown

            GameButton {
                objectName: "cancelButton"
                Layout.fillWidth: true
                color: Theme.teal
                text: root.viewState.CancelText
                visible: root.viewState.IsCancelShown
                onClicked: root.cancelClicked()
            }
            GameButton {
                objectName: "okButton"
                Layout.fillWidth: true
                color: root.viewState.IsOkRed ? Theme.red : Theme.green
                energyPrice: root.viewState.IsEnergyCostShown ? 1 : 0
                text: root.viewState.OkText
                visible: root.viewState.IsOkShown
                onClicked: root.okClicked()
            }
        }
    ]
}
