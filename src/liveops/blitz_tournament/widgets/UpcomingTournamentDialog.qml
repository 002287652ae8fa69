import QtQuick

TournamentTermsDialog {
    onVisibleChanged: {
        if (visible)
            viewModel.ShowUpcoming();
    }
}
