import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit
import Chess.Game
import Chess.Results

// The review's controls, laid out around the game screen's board.
View {
    id: root

    required property Item boardArea

    visible: opacity > 0

    component StepButton: IconButton {
        anchors.verticalCenter: parent.verticalCenter
    }

    Item {
        x: root.boardArea.x
        y: root.boardArea.y + root.boardArea.height * 0.05
        width: root.boardArea.width
        height: root.boardArea.height * 0.9

        Thermometer {
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.margin
            height: parent.height - 2 * Theme.gap
            deviation: root.viewState.CurrentDeviation
            playsWhite: root.viewState.PlayerColor === "White"
        }
        GameAnalysisTimeline {
            objectName: "analysisTimeline"
            anchors.bottom: parent.top
            anchors.bottomMargin: Theme.gapSmall
            x: Theme.margin
            width: parent.width - 2 * x
            height: 240
            events: root.viewState.Events
            maximum: root.viewState.TimelineLength
            minimum: 0
            value: root.viewState.CurrentProgress
            onEventClicked: value => root.viewModel.RequestAnalysisShowTimelineMove(value)
            onMoved: value => root.viewModel.RequestAnalysisShowTimelineMove(value)
        }
        LineText {
            id: mate

            objectName: "checkmateInMovesText"
            anchors.top: parent.bottom
            width: parent.width
            height: 70
            centered: true
            color: Theme.gold
            text: root.viewState.MovesToCheckmate
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: mate.bottom
            spacing: Theme.gap

            StepButton {
                objectName: "showFirstMoveButton"
                enabled: root.viewState.IsPreviousButtonEnabled
                icon: "first"
                onClicked: root.viewModel.RequestAnalysisRewindBackward()
            }
            StepButton {
                objectName: "showPreviousMoveButton"
                enabled: root.viewState.IsPreviousButtonEnabled
                icon: "backward"
                onClicked: root.viewModel.RequestAnalysisPreviousStep()
            }
            LineText {
                objectName: "currentMoveStatus"
                anchors.verticalCenter: parent.verticalCenter
                width: 260
                centered: true
                size: Theme.fontHeading
                text: root.viewState.CurrentStepValue
            }
            StepButton {
                objectName: "showNextMoveButton"
                color: Theme.green
                enabled: root.viewState.IsNextButtonEnabled
                icon: "forward"
                onClicked: root.viewModel.RequestAnalysisNextStep()
            }
            StepButton {
                objectName: "showLastMoveButton"
                enabled: root.viewState.IsNextButtonEnabled
                icon: "last"
                onClicked: root.viewModel.RequestAnalysisRewindForward()
            }
        }
    }
}
