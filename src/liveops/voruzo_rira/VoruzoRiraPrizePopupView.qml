import QtQuick
import Chess.Ui.Framework

EventPrizePopup {
    id: root

    ribbonColor: Theme.orange

    board: RaceBoard {
        anchors.fill: parent
        board: root.viewState.Board
    }
}
