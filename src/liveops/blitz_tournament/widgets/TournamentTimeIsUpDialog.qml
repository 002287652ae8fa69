import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

DialogFrame {
    id: root

    title: Texts.get("blitz_tournament_title")
    onDismissed: viewModel.RequestAnswer()

    Notice {
        buttonName: "okButton"
        buttonText: Texts.get("ok")
        icon: "hourglass"
        text: Texts.get("time_is_up_missed_game")
        onClicked: root.viewModel.RequestAnswer()
    }
}
