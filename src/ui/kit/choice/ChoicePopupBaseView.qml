import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework

// A grid of pictures to pick one from.
PopupFrame {
    id: root

    // Shows the pictures as framed flags with their captions.
    property bool showsFlags: false
    readonly property int columns: showsFlags ? 4 : 3

    title: viewState.TitleText
    onDismissed: viewModel.RequestClose()
    // The marked one is centred, so that it is in view whatever its row, the first as well as the last.
    onShowStarted: Qt.callLater(() => grid.positionViewAtIndex(viewState.MarkedIndex, GridView.Center))

    Well {
        Layout.fillWidth: true
        Layout.preferredHeight: 1080

        GridView {
            id: grid

            objectName: "choiceList"
            anchors.fill: parent
            anchors.margins: Theme.gapTiny
            cellWidth: Math.floor(width / root.columns)
            cellHeight: cellWidth
            clip: true
            maximumFlickVelocity: 7000

            model: KeyedListModel {
                items: root.viewState.Items
            }
            delegate: Item {
                id: cell

                required property var item
                required property int index

                width: grid.cellWidth
                height: grid.cellHeight

                CardButton {
                    id: button

                    objectName: "choice_" + cell.item.Id
                    anchors.fill: parent
                    anchors.margins: Theme.gapTiny
                    highlighted: cell.index === root.viewState.MarkedIndex
                    onClicked: root.viewModel.Choose(cell.index)

                    Icon {
                        anchors.centerIn: parent
                        name: root.showsFlags ? "" : cell.item.Icon
                        size: parent.height * 0.86
                    }
                    Flag {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: Theme.gapSmall
                        width: 124
                        source: root.showsFlags ? cell.item.Icon : ""
                    }
                    LineText {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        centered: true
                        size: Theme.fontCaption + 4
                        text: cell.item.Caption
                    }
                }
                Tag {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.teal
                    text: cell.item.Label
                    visible: text !== ""
                }
                Icon {
                    anchors.right: parent.right
                    name: "done"
                    size: 68
                    visible: button.highlighted
                }
            }

            ScrollHint {
                view: grid
            }
        }
    }
    GameButton {
        objectName: "selectButton"
        Layout.fillWidth: true
        text: root.viewState.SelectButtonText
        onClicked: root.viewModel.Confirm()
    }
}
