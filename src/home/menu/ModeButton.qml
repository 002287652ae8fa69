import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A road into a game mode: its picture, breaking out of the button's top, and its name.
TapArea {
    id: root

    property alias picture: art.source
    property alias text: title.text
    property color color: Theme.teal
    // Shown in place of the name, while it isn't empty.
    property alias notice: noticeText.text

    implicitHeight: 196

    Slab {
        anchors.fill: parent
        color: root.enabled ? root.color : Theme.slate
        glossy: root.enabled
        radius: Theme.radiusLarge
        sunk: root.pressed

        Picture {
            id: art

            anchors.bottom: parent.bottom
            x: Theme.gap
            width: height * 1.25
            height: parent.height + Theme.gap
            opacity: root.enabled ? 1 : 0.6
        }
        DisplayText {
            id: title

            anchors.left: art.right
            anchors.right: arrow.left
            anchors.margins: Theme.gapSmall
            height: parent.height - Theme.gapTiny
            shrinks: true
            size: 72
            visible: root.notice === ""
            wrapMode: Text.WordWrap
        }
        Rectangle {
            objectName: "technicalBreakBadge"
            anchors.centerIn: title
            width: title.width
            height: 104
            color: Theme.ink
            radius: Theme.radius
            visible: root.notice !== ""

            LineText {
                id: noticeText

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gap
                centered: true
                color: Theme.gold
            }
        }
        Icon {
            id: arrow

            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            name: root.notice === "" ? "arrow_right" : "hourglass"
        }
    }
}
