import QtQuick
import Chess.Ui.Framework

// Rewards that burst out of the middle of this item and fly into their counters. Lay it over the screen.
View {
    id: root

    readonly property bool running: viewState.Sprites.length > 0
    // Where a run of two or more rewards gathers, from the middle of this item, y downwards. A single reward
    // rests by its type: gold to the left of the middle, energy to the right, the others in the middle.
    property point stopPoint: Qt.point(0, 0)
    readonly property var _icons: ({
            "Gold": "gold",
            "Energy": "energy",
            "Xp": "xp",
            "BookPage": "tab_book"
        })

    // Once for each picture that lands.
    signal arrived(string type)
    // Once when nothing is left in the air; never for a run in which nothing flew.
    signal allArrived

    // Each entry is { type, amount, target, from, textVisible }: "Gold", "Energy", "Xp" or "BookPage", a number,
    // the item to fly into, and optionally the item to start from and whether to show "+250".
    function start(entries) {
        viewModel.Start(entries.map(entry => ({
                            "type": entry.type,
                            "amount": entry.amount,
                            "start": _centreOf(entry.from ?? root),
                            "end": _centreOf(entry.target),
                            "textVisible": entry.textVisible ?? true
                        })), stopPoint);
    }

    function handleArrived(effect) {
        arrived(effect.Currency);
    }

    function handleAllArrived() {
        allArrived();
    }

    function _centreOf(item) {
        const centre = item.mapToItem(root, item.width / 2, item.height / 2);
        return Qt.point(centre.x - width / 2, centre.y - height / 2);
    }

    Repeater {
        model: KeyedListModel {
            items: root.viewState.Sprites
        }

        Item {
            required property var item

            x: root.width / 2 + item.Position.x
            y: root.height / 2 + item.Position.y
            opacity: item.Opacity
            scale: item.Scale

            Icon {
                anchors.centerIn: parent
                name: parent.item.Text === "" ? root._icons[parent.item.Type] : ""
                size: Theme.touchSize
            }
            DisplayText {
                anchors.centerIn: parent
                size: 80
                text: parent.item.Text
            }
        }
    }
}
