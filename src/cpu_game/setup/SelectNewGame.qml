import QtQuick
import QtQuick.Layouts
import Chess.Game
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    onBackPressed: viewModel.RequestBack()

    ScreenFrame {
        padding: 0
        onBack: root.viewModel.RequestBack()

        ColumnLayout {
            anchors.fill: parent
            anchors.bottomMargin: Theme.gapLarge + Theme.gapSmall
            spacing: 0

            Gap {
            }

            Heading {
                size: Theme.fontTitle
                text: Texts.get("setup_choose_opponent")
            }

            CPULevelChangePanel {
                Layout.fillWidth: true
                z: -1
            }

            Gap {
            }

            Heading {
                text: Texts.get("setup_choose_side")
            }

            StartingSideChoicePanel {
                objectName: "sideChoice"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gap
                enabled: !root.viewState.IsGameStarted
                opacity: root.viewState.InteractableAlpha
            }

            Gap {
            }

            Heading {
                text: Texts.get("setup_choose_board")
            }

            SkinsViewPager {
                Layout.fillWidth: true
            }

            Gap {
            }

            GameButton {
                objectName: "playButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 880
                Layout.preferredHeight: Theme.mainButtonHeight
                enabled: !root.viewState.IsLevelLocked
                energyPrice: root.viewState.EnergyPrice
                icon: enabled ? "play" : "lock"
                text: root.viewState.PlayButtonText
                onClicked: root.viewModel.RequestStartGame()

                // Keeps its look while it takes no taps; a locked level's button is off anyway.
                InputBlocker {
                    visible: !root.viewState.IsPlayButtonActive
                }
            }
        }
    }

    InputBlocker {
        objectName: "setupOverlay"
        visible: root.viewState.IsOverlayShown
    }

    component Gap: Item {
        Layout.fillHeight: true
    }
    component Heading: DisplayText {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        size: Theme.fontHeading
    }
}
