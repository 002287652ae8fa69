import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// The tiles of several prizes, three to a row.
Well {
    property alias rewards: tiles.items

    implicitHeight: Math.max(Theme.iconLarge, grid.height) + 2 * Theme.gap

    Grid {
        id: grid

        anchors.centerIn: parent
        columns: Math.max(1, Math.min(3, tiles.count))
        spacing: Theme.gapLarge

        Repeater {
            model: KeyedListModel {
                id: tiles
            }

            ArenaRewardView {
                required property var item

                objectName: "reward" + item.Kind
                reward: item
            }
        }
    }
}
