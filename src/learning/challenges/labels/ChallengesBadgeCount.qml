import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    implicitWidth: label.width
    implicitHeight: label.height

    ShoesLabelAnimation {
        id: label

        objectName: "shoesCountLabel"
        availableShoes: root.viewState.AvailableShoes
        size: Theme.fontCaption
        value: root.viewState.Shoes
        visible: availableShoes > 0
    }
}
