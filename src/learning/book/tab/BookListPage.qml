import QtQuick
import QtQuick.Layouts
import Chess.Learning
import Chess.Ui.Framework
import Chess.Ui.Kit

// The contents of one category.
ColumnLayout {
    id: root

    required property var page

    signal itemClicked(string pageId)

    function rewind() {
        rows.positionViewAtBeginning();
    }

    spacing: Theme.gapSmall

    HeadingText {
        visible: text !== ""
        Layout.fillWidth: true
        centered: true
        size: Theme.fontTitle
        text: root.page.TitleText
    }
    ItemList {
        id: rows

        // The rows of a page that shows are made a few in each frame, not all in its first one: the tab
        // slides in for some frames before the first row comes into sight. Rows made stay while their page
        // does.
        readonly property int rowsInEachFrame: 3
        readonly property var pageItems: root.page.Items ?? []
        property var _itemsBefore: []
        property int _madeCount: 0

        function _show(count) {
            _madeCount = Math.min(count, pageItems.length);
            items = pageItems.slice(0, _madeCount);
        }

        function _follow() {
            let kept = 0;
            while (kept < _madeCount && kept < pageItems.length && pageItems[kept].Id === _itemsBefore[kept].Id)
                ++kept;
            _itemsBefore = pageItems;
            _show(Math.max(kept, rowsInEachFrame));
        }

        objectName: "bookList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        key: "Id"
        onPageItemsChanged: _follow()
        Component.onCompleted: _follow()

        delegate: CardButton {
            id: row

            required property var item

            objectName: "page_" + item.Id
            width: ListView.view.width
            enabled: !item.IsLocked
            color: item.IsLocked ? Theme.sand : Theme.white
            sound: ""

            onTapped: root.itemClicked(item.Id)

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap
                spacing: Theme.gap

                LineText {
                    visible: text !== ""
                    Layout.preferredWidth: 70
                    muted: true
                    text: row.item.NumberText
                }
                BookPlayerAvatarView {
                    avatar: row.item.PlayerAvatarViewState
                }
                LineText {
                    Layout.fillWidth: true
                    muted: row.item.IsLocked
                    text: row.item.TitleText
                }
                Icon {
                    objectName: row.item.IsLocked ? "locked" : row.item.Seen ? row.item.StatusSprite : "unseenMark"
                    visible: name !== ""
                    name: row.item.IsLocked ? "lock" : row.item.Seen ? row.item.StatusSprite : "alert"
                }
            }
        }

        // Each turn first lays out the rows that the last one added, should no frame have done so in between,
        // so that no turn makes more than one batch of rows.
        FrameAnimation {
            running: rows._madeCount < rows.pageItems.length
            onTriggered: {
                rows.forceLayout();
                rows._show(rows._madeCount + rows.rowsInEachFrame);
            }
        }
    }
}
