import QtQuick
import Chess.Ui.Framework

// As tall as the banner, or as nothing while there is none.
View {
    id: root

    implicitHeight: banner.active ? banner.implicitHeight : 0

    Loader {
        id: banner

        width: parent.width
        active: root.viewState.IsBannerShown

        sourceComponent: ArenaBannerView {
            onArenaTournamentFinishedTimerEnded: root.viewModel.RequestHideBanner()
            onBannerHideRequested: root.viewModel.RequestHideBanner()
        }
    }
}
