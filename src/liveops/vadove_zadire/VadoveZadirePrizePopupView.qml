import QtQuick
import Chess.Ui.Framework

EventPrizePopup {
    id: root

    ribbonColor: Theme.blue

    board: VadoveZadireBoard {
        anchors.fill: parent
        board: root.viewState.Board
    }
}
