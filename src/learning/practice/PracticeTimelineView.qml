import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// Steps through a lesson that has been heard to its end.
Card {
    id: root

    required property var timeline

    signal firstMove
    signal previousMove
    signal nextMove
    signal lastMove

    spacing: Theme.gapLarge

    IconText {
        Layout.alignment: Qt.AlignHCenter
        icon: "star"
        text: Texts.get("book_openings_learned")
    }
    ProgressBarView {
        objectName: "practiceProgress"
        Layout.fillWidth: true
        to: root.timeline.MaxSteps
        value: root.timeline.CurrentStep
        fillDuration: Theme.quick
        text: root.timeline.CurrentStepText
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapLarge

        IconButton {
            objectName: "firstMoveButton"
            enabled: root.timeline.PreviousStepAvailable
            icon: "first"

            onClicked: root.firstMove()
        }
        IconButton {
            objectName: "previousMoveButton"
            enabled: root.timeline.PreviousStepAvailable
            icon: "backward"

            onClicked: root.previousMove()
        }
        IconButton {
            objectName: "nextMoveButton"
            enabled: root.timeline.NextStepAvailable
            icon: "forward"

            onClicked: root.nextMove()
        }
        IconButton {
            objectName: "lastMoveButton"
            enabled: root.timeline.NextStepAvailable
            icon: "last"

            onClicked: root.lastMove()
        }
    }
}
