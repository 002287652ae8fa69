import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A ranking. While the player's own row is out of sight or cut off, a copy of it is pinned to that edge.
// All rows are `rowHeight` tall; take their width from the list's id, as the pinned one is in no `ListView`.
ItemList {
    id: root

    property real rowHeight: Theme.rowHeight
    // The player's place in `items`; -1 for a player ranked beyond them.
    property int ownIndex: -1
    // What the pinned copy shows; with null there is none.
    property var ownItem: items[ownIndex] ?? null
    // How far the row may slip under the top edge before it is pinned.
    property real topTolerance: 0
    readonly property real rowPitch: rowHeight + spacing
    readonly property real scrolled: contentY - originY
    // Counted from 1; a fraction while that row is partly hidden.
    readonly property real rowNumberAtTop: scrolled / rowPitch + 1
    readonly property bool _hasOwnRow: ownIndex >= 0 && ownIndex < count
    readonly property int pinnedAt: {
        // Not over a loading, empty or error note: the copy would show a place from an earlier list, maybe of
        // another tab, under a note that there is none.
        if (!ownItem || !showsRows)
            return PinnedRow.Hidden;
        const top = ownIndex * rowPitch;
        return PinnedRow.place(_hasOwnRow ? top + topTolerance : -1, top + rowHeight, scrolled, height);
    }

    function scrollToRow(index) {
        cancelFlick();
        positionViewAtIndex(index, ListView.Beginning);
    }

    // Leaves room for the pinned copy below the last row.
    bottomMargin: ownItem && !_hasOwnRow ? rowPitch : Theme.gapSmall

    // The rows show only beside the pinned copy, never under it: the list ends a gap short of the copy.
    Item {
        id: rowsArea

        parent: root
        y: root.pinnedAt === PinnedRow.Top ? pinned.y + pinned.height + root.spacing : 0
        width: root.width
        height: (root.pinnedAt === PinnedRow.Bottom ? pinned.y - root.spacing : root.height) - y
        clip: true

        // Undoes the area's offset, so that the rows keep the list's own coordinates.
        Item {
            id: rowsOrigin

            y: -rowsArea.y
            width: root.width
            height: root.height
        }
    }
    Item {
        id: pinned

        objectName: "pinnedRow"
        parent: root
        y: root.pinnedAt === PinnedRow.Top ? -root.topTolerance : root.height - height
        z: 1
        width: root.width
        height: root.rowHeight
        visible: root.pinnedAt !== PinnedRow.Hidden

        Repeater {
            delegate: root.delegate

            model: KeyedListModel {
                items: root.ownItem ? [root.ownItem] : []
            }
        }
    }

    Component.onCompleted: contentItem.parent = rowsOrigin
}
