import QtQuick
import Chess.Ui.Framework

// A column of event buttons, which shrinks if they are too many for its height.
View {
    id: root

    implicitWidth: 210

    Column {
        scale: Math.min(1, root.height / Math.max(1, height))
        spacing: Theme.gapSmall
        transformOrigin: Item.TopLeft

        Repeater {
            model: KeyedListModel {
                items: root.viewState.Buttons
                key: "View"
            }

            // Wrapped, since a loader has an `item` of its own.
            Item {
                id: slot

                required property var item

                width: root.width
                height: button.height

                Loader {
                    id: button

                    objectName: slot.item.View
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: Stage.urlOf(slot.item.View)
                }
            }
        }
    }
}
