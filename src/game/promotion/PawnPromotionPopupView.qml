import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    cardWidth: 960
    spacing: Theme.gapLarge
    title: Texts.get("promotion")

    onDismissed: viewModel.FinishPromotion()

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Repeater {
            model: KeyedListModel {
                items: root.viewState.PiecePromotionButtonViewStates
            }

            PiecePromotionButtonView {
                required property var item
                required property int index

                objectName: "promoteTo_" + ["pawn", "knight", "bishop", "rook", "queen"][item.PieceKind]
                picture: item.Picture
                selected: item.IsSelected

                onTapped: root.viewModel.RequestSelectPiece(index)
            }
        }
    }
    GameButton {
        objectName: "acceptButton"
        Layout.fillWidth: true
        text: Texts.get("ok")

        onClicked: root.viewModel.FinishPromotion()
    }
}
