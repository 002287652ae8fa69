import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    onBackPressed: viewModel.RequestBack()

    ScreenFrame {
        onBack: root.viewModel.RequestBack()

        DisplayText {
            id: title

            width: parent.width
            text: Texts.get("blitz_tournament_title")
        }
        Item {
            anchors.top: title.bottom
            anchors.bottom: footer.top
            anchors.margins: Theme.gap
            width: parent.width

            TournamentBracketView {
                anchors.centerIn: parent
                bracket: root.viewState.Bracket
                scale: Math.min(1, parent.height / height)
            }
        }
        ColumnLayout {
            id: footer

            anchors.bottom: parent.bottom
            width: parent.width
            spacing: Theme.gap

            RowLayout {
                Layout.minimumHeight: 140
                spacing: Theme.gap

                HeadingText {
                    objectName: "statusText"
                    Layout.fillWidth: true
                    centered: !clock.visible
                    size: clock.visible ? Theme.fontBody : Theme.fontHeading
                    text: Texts.get(root.viewState.StatusTextKey)
                }
                ClockView {
                    id: clock

                    objectName: "joinGameTimer"
                    runningOut: root.viewState.IsGlowVisible
                    text: root.viewState.TimeText
                    visible: root.viewState.IsPlayButtonVisible
                }
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: Theme.mainButtonHeight

                GameButton {
                    objectName: "playButton"
                    anchors.fill: parent
                    busy: root.viewState.IsLoading
                    text: Texts.get("play")
                    visible: root.viewState.IsPlayButtonVisible
                    onClicked: root.viewModel.RequestOpenRoomMatching()
                }
                EntryButton {
                    objectName: "playAgainButton"
                    anchors.fill: parent
                    energyPrice: root.viewState.EnergyPrice
                    goldPrice: root.viewState.GoldPrice
                    isFree: goldPrice <= 0 && energyPrice <= 0
                    text: Texts.get("play_again")
                    visible: root.viewState.IsPlayAgainButtonVisible
                    onClicked: root.viewModel.RequestJoinTournament()
                }
            }
        }
    }
}
