import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// Lies over the list of rooms: the events' buttons in its upper corners, and the points that fly to them.
View {
    id: root

    function handleStartPointAnimation(effect) {
        point.icon = effect.PointIcon;
        point.target = buttons.itemAt(Array.from(viewState.Buttons).indexOf(effect.Button));
        settling.restart();
    }

    Repeater {
        id: buttons

        model: KeyedListModel {
            items: root.viewState.Buttons
        }

        // Wrapped, since a loader has an `item` of its own.
        Item {
            id: slot

            required property int index
            required property var item

            x: index === 0 ? Theme.gap : root.width - width - Theme.gap
            y: Theme.titleBarHeight + Theme.gapSmall
            width: button.width
            height: button.height

            Loader {
                id: button

                source: Stage.urlOf(slot.item)
            }
        }
    }
    // The buttons are laid out, and the scene has faded in.
    Rest {
        id: settling

        time: Theme.normal
        onFinished: point.startAnimation()
    }
    PointFlight {
        id: point

        anchors.fill: parent
        onAnimationComplete: root.viewModel.HandlePointArrived()
    }
}
