import QtQuick

TournamentTermsDialog {
    onVisibleChanged: {
        if (visible)
            viewModel.ShowEntry();
    }
}
