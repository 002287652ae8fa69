import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// It leaves the board in reach: a move declines the offer too.
View {
    id: root

    signal accepted
    signal declined

    // Panels, such as the gold, lie in front of a scene; the cells keep below them.
    readonly property real cellsY: Theme.titleBarHeight - 2 * Theme.gap
    /// How long the backdrop takes to darken or clear, in milliseconds.
    readonly property int fadeDuration: 400

    Rectangle {
        width: parent.width
        height: 620
        // Dark while either cell shows: were it cleared as one cell goes, the other would stand on the bare board.
        opacity: root.viewState.IsProposalShown || root.viewState.IsRejectionShown ? 1 : 0

        gradient: Gradient {
            GradientStop {
                color: Theme.scrim
                position: 0.5
            }
            GradientStop {
                color: "transparent"
                position: 1
            }
        }
        Behavior on opacity  {
            NumberAnimation {
                duration: root.fadeDuration
            }
        }
    }
    DrawCellView {
        objectName: "drawRejection"
        isShown: root.viewState.IsRejectionShown
        shownY: root.cellsY
        text: Texts.get("rts_draw_dialog_rejected")

        GameButton {
            objectName: "drawRejectionButton"
            Layout.fillWidth: true
            color: Theme.teal
            text: Texts.get("game_summary_draw_proposal_accept")
            onClicked: root.viewModel.RequestDrawRejectionHide()
        }
    }
    DrawCellView {
        objectName: "drawProposal"
        isShown: root.viewState.IsProposalShown
        shownY: root.cellsY
        text: Texts.get("rts_draw_dialog_propose")

        GameButton {
            objectName: "declineDrawButton"
            Layout.fillWidth: true
            color: Theme.teal
            text: Texts.get("game_summary_draw_proposal_reject")
            onClicked: {
                root.viewModel.RequestDrawProposalHide();
                root.declined();
            }
        }
        GameButton {
            objectName: "acceptDrawButton"
            Layout.fillWidth: true
            text: Texts.get("game_summary_draw_proposal_accept")
            onClicked: {
                root.viewModel.RequestDrawProposalHide();
                root.accepted();
            }
        }
    }
}
