import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The buttons of a `PromotionDialogLogic`. The scene adds the control that confirms the choice.
Row {
    id: root

    required property QtObject logic

    spacing: Theme.gap

    Repeater {
        model: root.logic?.Choices ?? []

        PiecePromotionButtonView {
            required property var modelData

            objectName: "figure_" + modelData.figure
            picture: modelData.picture
            selected: root.logic?.Figure === modelData.figure

            onTapped: root.logic.Promote(modelData.figure)
        }
    }
}
