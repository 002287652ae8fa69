import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    ribbonColor: Theme.violet
    title: Texts.get("blitz_tournament_title")
    onDismissed: viewModel.RequestClose()

    TournamentTermsColumn {
        Layout.fillWidth: true
        terms: root.viewState
        onAccepted: root.viewModel.RequestTournamentParticipation()
    }
}
