import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A ribbon that hangs out of the Book, further when its category is open.
TapArea {
    id: root

    required property var item
    property bool selected: false

    objectName: "bookmark" + item.CategoryId
    width: 310
    height: 230
    sound: ""

    Item {
        // It is put in place at once, as a page is turned.
        y: root.selected ? 0 : -Theme.gapLarge
        width: root.width
        height: root.height

        Picture {
            anchors.fill: parent
            source: "book/bookmark_" + root.item.CategoryId.toLowerCase()
        }
        DisplayText {
            objectName: "pagesText"
            visible: root.item.IsPagesTextVisible
            anchors.horizontalCenter: parent.horizontalCenter
            y: 58
            size: Theme.fontCaption
            text: root.item.PagesText
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 106
            width: parent.width - 2 * Theme.gap
            height: 70

            DisplayText {
                anchors.fill: parent
                // A long name shrinks rather than run under the mark.
                anchors.rightMargin: unseenMark.visible ? unseenMark.width - unseenMark.height / 4 : 0
                size: Theme.fontBody
                text: root.item.BookmarkText
            }
            Badge {
                id: unseenMark

                objectName: "unseenMark"
                marked: root.item.HasUnseenPage
            }
        }
    }
}
