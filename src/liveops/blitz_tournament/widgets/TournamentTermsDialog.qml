import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// The tournament's terms as a dialog that a screen holds, and shows with `show()`.
DialogFrame {
    id: root

    readonly property bool isTournamentFree: viewState.IsFree
    property bool _isTimerStopped: false

    signal accepted
    signal timerFinished

    function stopTimer() {
        _isTimerStopped = true;
    }

    ribbonColor: Theme.violet
    title: Texts.get("blitz_tournament_title")
    onDismissed: hide()
    onVisibleChanged: _isTimerStopped = false

    TournamentTermsColumn {
        Layout.fillWidth: true
        terms: root.viewState
        onAccepted: root.accepted()
        onTimerFinished: {
            if (!root._isTimerStopped)
                root.timerFinished();
        }
    }
}
