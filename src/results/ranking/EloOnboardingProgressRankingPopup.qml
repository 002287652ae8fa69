import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

DialogFrame {
    id: root

    signal playClicked

    title: Texts.get("unlock_elo_ranking_title")

    Notice {
        icon: "ranking"
        text: Texts.get("rts_onboarding_play_more_games")
    }
    ProgressBarView {
        objectName: "progressBar"
        Layout.fillWidth: true
        fillColor: Theme.amber
        viewState: root.viewState
    }
    GameButton {
        objectName: "okButton"
        Layout.fillWidth: true
        text: Texts.get("play")
        onClicked: root.playClicked()
    }
}
