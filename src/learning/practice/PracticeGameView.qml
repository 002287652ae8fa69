import QtQuick
import Chess.Game
import Chess.Learning
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    onBackPressed: viewModel.RequestBack()

    ScreenFrame {
        title: root.viewState.Title
        padding: 0

        onBack: root.viewModel.RequestBack()

        Board {
            id: board

            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(0, (parent.height - height - panel.height) / 2)
            width: 1040
            height: width
            interactive: false
            model: root.viewState.Board
        }
        Item {
            id: panel

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: board.bottom
            width: 1080
            height: 680

            PracticeMonologView {
                visible: root.viewState.DialogueActive
                anchors.fill: parent
                monolog: root.viewState.MonologState

                onNext: root.viewModel.RequestNextMove()
                onPrevious: root.viewModel.RequestPreviousMove()
            }
            PracticeTimelineView {
                visible: !root.viewState.DialogueActive
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                timeline: root.viewState.TimelineState

                onFirstMove: root.viewModel.RequestTimelineFirstMove()
                onPreviousMove: root.viewModel.RequestPreviousMove()
                onNextMove: root.viewModel.RequestNextMove()
                onLastMove: root.viewModel.RequestTimelineLastMove()
            }
        }
    }
}
