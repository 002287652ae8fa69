import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    implicitWidth: 880
    implicitHeight: 170

    Row {
        id: row

        spacing: Theme.gap

        Repeater {
            model: ["White", "Black"]

            CardButton {
                required property string modelData

                objectName: "play" + modelData
                width: (root.width - row.spacing) / 2
                height: root.height
                color: highlighted ? Theme.gold : Theme.sand
                highlighted: root.viewState.SelectedPlayerColor === modelData
                sound: ""

                onClicked: root.viewModel.Select(modelData)

                Icon {
                    id: pawn

                    x: Theme.gapTiny
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.viewState[modelData + "Pawn"]
                    size: parent.height * 0.92
                }
                LineText {
                    anchors.fill: parent
                    anchors.leftMargin: pawn.width
                    anchors.rightMargin: Theme.gapLarge
                    centered: true
                    color: Theme.textOnLight
                    size: Theme.fontButton
                    text: Texts.get("side_" + modelData.toLowerCase())
                }
                Icon {
                    x: parent.width - width * 0.75
                    y: -height * 0.3
                    name: "check_green"
                    size: Theme.iconSmall + Theme.gapSmall
                    visible: highlighted
                }
            }
        }
    }
}
