import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    title: Texts.get("emoji_popup_title")
    onDismissed: viewModel.RequestPopupClose()

    Grid {
        Layout.alignment: Qt.AlignHCenter
        columns: 4
        spacing: Theme.gap

        Repeater {
            model: KeyedListModel {
                items: root.viewState.ButtonStates
                key: "Id"
            }

            TapArea {
                id: button

                required property var item

                objectName: "emoji_" + item.Id
                width: 180
                height: item.IsFree ? 230 : 170
                enabled: item.CanBePurchased
                opacity: enabled ? 1 : 0.4
                onTapped: root.viewModel.HandleEmojiSelected(item.Id)

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 164
                    height: width
                    scale: button.pressed ? 0.9 : 1
                    source: button.item.Icon
                }
                Chip {
                    objectName: "price"
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    icon: "gold"
                    text: button.item.Cost
                    textColor: button.item.CanBePurchased ? Theme.green : Theme.slate
                    visible: button.item.IsFree
                }
            }
        }
    }
}
