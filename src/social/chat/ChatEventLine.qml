import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// Something that happened to a member. Name and event are two texts, so that a name is never read as markup.
Item {
    id: root

    required property var row

    implicitHeight: pill.height

    Rectangle {
        id: pill

        anchors.centerIn: parent
        width: line.width + 2 * Theme.gap
        height: line.height + 2 * Theme.gapTiny
        color: Theme.night
        radius: Theme.radius

        Row {
            id: line

            anchors.centerIn: parent
            spacing: Theme.gapTiny

            CaptionText {
                id: nickname

                objectName: "chatEventName"
                width: Math.min(implicitWidth, root.width * 0.4)
                color: Theme.chatEventName
                elide: Text.ElideRight
                font.weight: Font.ExtraBold
                text: root.row.Nickname
                wrapMode: Text.NoWrap
            }

            CaptionText {
                objectName: "chatEventText"
                width: Math.min(implicitWidth, root.width - nickname.width - 3 * Theme.gap)
                text: root.row.Text
            }
        }
    }
}
