import QtQuick
import QtQuick.Layouts
import Chess.Learning
import Chess.Ui.Framework
import Chess.Ui.Kit

// The contents of one category.
ColumnLayout {
    id: root

    required property var page
    readonly property bool moving: rows.moving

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

        objectName: "bookList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        items: root.page.Items
        key: "Id"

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
                // Only the players have portraits: the other rows make none.
                Loader {
                    active: !!row.item.PlayerAvatarViewState
                    visible: active

                    sourceComponent: BookPlayerAvatarView {
                        avatar: row.item.PlayerAvatarViewState
                    }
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
    }
}
