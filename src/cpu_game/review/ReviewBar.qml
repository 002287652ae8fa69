import QtQuick
import QtQuick.Layouts
import Chess.Game
import Chess.Ui.Framework
import Chess.Ui.Kit

// Under the board once the game is over: the steps of the review, playing on, and the analysis. The steps
// back, the steps forward and the row under them are each made in a turn of their own, so that a screen can
// make the bar ahead in small parts.
Item {
    id: root

    required property QtObject controller
    required property var review
    required property var analysis
    // How many of those parts are made, in that order.
    property int madeParts: parts
    readonly property int parts: 3
    readonly property int moveIndex: review.CurrentMoveIndex

    signal analysisClicked
    signal playClicked

    ColumnLayout {
        x: Theme.gap
        y: Theme.gapLarge
        width: parent.width - 2 * x
        spacing: Theme.gap

        Loader {
            Layout.fillWidth: true
            active: root.madeParts > 0

            sourceComponent: RowLayout {
                spacing: Theme.gapSmall

                Step {
                    objectName: "moveToBeginningButton"
                    enabled: root.review.CanMoveBack
                    icon: "first"
                    onClicked: root.controller.MoveToBeginning()
                }

                Step {
                    objectName: "moveBackButton"
                    enabled: root.review.CanMoveBack
                    icon: "backward"
                    onClicked: root.controller.MoveBack()
                }

                Well {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 120

                    LineText {
                        objectName: "turnIndicator"
                        anchors.fill: parent
                        anchors.margins: Theme.gapSmall
                        centered: true
                        size: Theme.fontTitle
                        text: root.review.TurnIndicator
                    }
                }

                Loader {
                    active: root.madeParts > 1

                    sourceComponent: Row {
                        spacing: Theme.gapSmall

                        Step {
                            objectName: "moveForwardButton"
                            enabled: root.review.CanMoveForward
                            icon: "forward"
                            onClicked: root.controller.MoveForward()

                            Connections {
                                function onMoveIndexChanged() {
                                    idleHand.restartWait();
                                }

                                target: root
                            }

                            TutorialButtonAnimation {
                                id: idleHand

                                running: root.analysis.Status === "COMPLETED" && root.review.CanMoveForward
                            }
                        }

                        Step {
                            objectName: "moveToEndButton"
                            enabled: root.review.CanMoveForward
                            icon: "last"
                            onClicked: root.controller.MoveToEnd()
                        }
                    }
                }
            }
        }

        Loader {
            Layout.fillWidth: true
            z: -1
            active: root.madeParts > 2

            sourceComponent: RowLayout {
                spacing: Theme.gapSmall

                GameButton {
                    objectName: "playFromMomentButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    color: Theme.teal
                    enabled: root.review.CanMoveForward
                    icon: "play"
                    size: Theme.fontBody + 4
                    text: Texts.get("review_play_on")
                    onClicked: root.playClicked()
                }

                GameButton {
                    objectName: "gameAnalysisButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1.15
                    goldCoin: root.analysis.IsCoinShown
                    goldPrice: root.analysis.Cost
                    icon: "analysis"
                    size: Theme.fontBody + 4
                    text: Texts.get("analysis")
                    visible: root.analysis.IsOffered
                    onClicked: root.analysisClicked()
                }
            }
        }
    }

    component Step: IconButton {
        size: 150
    }
}
