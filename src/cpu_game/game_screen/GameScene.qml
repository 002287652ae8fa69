import QtQuick
import Chess.Game
import Chess.Results
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    readonly property QtObject review: viewState.ReviewController
    readonly property QtObject analysis: viewState.AnalysisController
    readonly property bool isOver: viewState.Review.IsEnabled
    readonly property bool isAnalysed: viewState.Analysis.Status === "COMPLETED"
    readonly property bool isAnalysing: viewState.Analysis.Status === "STARTED"
    // The review bar shows as soon as the game is over, so it is made ahead, one part every other frame, or at
    // once if it is needed sooner; not in the first frames, which take the last screen apart and bring in the
    // pieces. A frame that comes late runs together with the next, and two parts in one would make a halt. The
    // lesser parts are made only when they show: the result button once the game is over, the panel of an
    // analysis when one starts (and kept for another), the timeline once it is done. The console is made only
    // in a developer's game.
    readonly property int _firstPartFrame: 10
    readonly property int _framesPerPart: 2
    readonly property int _lateParts: 3
    property int _frame: 0
    readonly property int _madeParts: Math.max(0, Math.floor((_frame - _firstPartFrame) / _framesPerPart))

    FrameAnimation {
        running: root._madeParts < root._lateParts
        onTriggered: ++root._frame
    }

    function handleHideMenu() {
        menu.hideHamburgerMenu();
    }

    // The script heap is collected while the game is being made, in a halt that the loading has anyway, so
    // that the next collection seldom falls in the middle of play.
    Component.onCompleted: gc()

    Backdrop {
    }

    GameLayout {
        anchors.fill: parent

        topContent: [
            SeatPlate {
                objectName: "opponentSeat"
                x: Theme.gap
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gapSmall + Theme.gapTiny
                hasTurn: !root.isOver && !root.viewState.IsPlayerTurn
                isThinking: root.viewState.IsCpuThinking
                king: root.viewState.CpuKing
                name: root.viewState.FirstGame.IsGuided ? Texts.get("cpu_opponent") : root.viewState.LevelText
                portrait: "levels/" + root.viewState.CpuLevel
                visible: !root.isAnalysed
            },
            Loader {
                anchors.right: parent.right
                anchors.rightMargin: Theme.gapLarge + Theme.gap
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gapSmall + Theme.gapTiny
                active: root.isOver

                sourceComponent: IconButton {
                    objectName: "resultButton"
                    caption: Texts.get("review_result")
                    icon: "trophy"
                    visible: root.isOver && !root.isAnalysed
                    onClicked: root.viewModel.ShowResult()
                }
            },
            Loader {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 2 * Theme.gap
                active: root.isAnalysed

                sourceComponent: GameAnalysisTimeline {
                    objectName: "analysisTimeline"
                    enabled: root.viewState.Analysis.IsTimelineInteractable
                    events: root.viewState.Analysis.Events
                    maximum: root.viewState.Review.LastMoveIndex
                    value: root.viewState.Review.CurrentMoveIndex
                    visible: root.isAnalysed
                    onEventClicked: value => root.review.MoveToSpecificPosition(value)
                    onMoved: value => root.review.MoveToSpecificPosition(value)
                }
            }
        ]
        boardContent: GameBoard {
            anchors.fill: parent
            analysis: root.viewState.Analysis
            handTile: root.viewState.FirstGame.HandTile
            isAnalysed: root.isAnalysed
            model: root.viewState.Board
            playsWhite: root.viewState.PlaysWhite
        }
        bottomContent: [
            PlayBar {
                width: parent.width
                viewState: root.viewState
                visible: !root.isOver
            },
            Loader {
                width: parent.width
                active: root.isOver || root._madeParts > 0

                sourceComponent: ReviewBar {
                    id: reviewBar

                    analysis: root.viewState.Analysis
                    controller: root.review
                    madeParts: root.isOver ? reviewBar.parts : root._madeParts
                    review: root.viewState.Review
                    visible: root.isOver && root.viewState.Review.IsVisible
                    onAnalysisClicked: root.analysis.OnAnalysisClick()
                    onPlayClicked: root.viewModel.PlayFromMoment()
                }
            }
        ]
    }

    TitleBar {
        width: parent.width
        onBack: root.viewModel.HandleBackAction()
    }

    Loader {
        anchors.fill: parent
        active: root.viewState.IsConsoleButtonShown

        sourceComponent: ChessConsole {
        }
    }

    HamburgerMenuView {
        id: menu

        x: Theme.gap + Theme.touchSize + Theme.gapSmall
        y: (Theme.titleBarHeight - height) / 2
        actions: [{
                "name": "settings",
                "enabled": root.viewState.IsSettingsInteractable
            }, {
                "name": "replay",
                "enabled": root.viewState.IsReplayInteractable
            }]
        onToggled: isOpen => root.viewModel.HandleMenuToggled(isOpen)
        onTriggered: name => name === "settings" ? root.viewModel.OpenSettings() : root.viewModel.HandleSurrenderAction()
    }

    KeptLoader {
        anchors.fill: parent
        wanted: root.isAnalysing

        sourceComponent: GameAnalysisInProgressPanel {
            length: root.viewState.Analysis.Length
            step: root.viewState.Analysis.Step
            visible: root.isAnalysing
            onStopClicked: root.analysis.StopGameAnalysis()
        }
    }

    TutorialOverlay {
    }
}
