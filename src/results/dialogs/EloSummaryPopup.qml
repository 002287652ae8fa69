import QtQuick
import QtQuick.Layouts
import Chess.Ui.Kit

SummaryDialogLogic {
    id: root

    EloCounterView {
        objectName: "eloCounter"
        Layout.alignment: Qt.AlignHCenter
        viewState: root.viewState.EloCounter
        visible: root.viewState.IsCounterShown
        onAllNumbersSet: root.viewModel.OnAllNumbersSet()
    }
}
