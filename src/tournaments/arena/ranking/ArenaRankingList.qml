import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// A sliding window of rows. Those in view stay where they are while others come and go at its ends.
PinnedRowList {
    id: root

    property var rows: []
    readonly property bool isAtTop: scrolled < 1
    readonly property bool isAtBottom: count * rowPitch - spacing - 1 <= scrolled + height

    // After the view has moved or its rows have changed, once they are laid out.
    signal settled

    function moveToRow(index) {
        forceLayout();
        scrollToRow(index);
        Qt.callLater(_settle);
    }

    function _settle() {
        // The view doesn't announce that its origin has moved for rows inserted above.
        originYChanged();
        settled();
    }

    function _follow() {
        // The player's own row stays at an end of the window, so it tells nothing of the slide.
        const before = items.findIndex((row, index) => !row.IsUserRankingItem && itemAtIndex(index)?.y >= contentY);
        const after = before < 0 ? -1 : rows.findIndex(row => row.OwnerId === items[before].OwnerId);
        const depth = _depthOf(before);
        items = rows;
        if (after < 0 || after === before)
            return;
        forceLayout();
        Qt.callLater(_settle);
        // Moving the view ends a flick, and mostly it has kept its place by itself.
        if (!(Math.abs(_depthOf(after) - depth) < 1)) {
            positionViewAtIndex(after, ListView.Beginning);
            contentY += _depthOf(after) - depth;
        }
    }

    // How far below the top edge a row begins; not a number for one that is far out of view.
    function _depthOf(index) {
        return itemAtIndex(index)?.y - contentY;
    }

    key: "OwnerId"
    rowHeight: 140
    onRowsChanged: _follow()
    onScrolledChanged: Qt.callLater(_settle)

    delegate: ArenaRankingItemView {
        objectName: "rank" + item.Position
        width: root.width
        height: root.rowHeight
    }
}
