import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// What a player wrote: the own on the right, another's on the left beside their avatar.
Item {
    id: root

    required property var row
    property bool avatarTappable: false
    readonly property bool isOwn: row.Kind === "Own"
    readonly property real textRoom: width - 2 * (avatar.size + Theme.gap) - Theme.gap

    signal avatarTapped

    implicitHeight: Math.max(bubble.height, avatar.visible ? avatar.size : 0)

    PlayerAvatarView {
        id: avatar

        objectName: "chatAvatar_" + root.row.Fruid
        x: Theme.gapSmall
        anchors.bottom: parent.bottom
        size: 120
        tappable: root.avatarTappable && root.row.Fruid !== ""
        viewState: root.row.Avatar
        visible: !root.isOwn
        onClicked: root.avatarTapped()
    }

    Rectangle {
        id: bubble

        readonly property bool isLight: true

        x: root.isOwn ? root.width - width - Theme.gapSmall : avatar.x + avatar.size + Theme.gapSmall
        width: Math.max(nickname.width, message.contentWidth, stamp.width) + 2 * Theme.gap
        height: stamp.y + stamp.height + Theme.gapSmall
        color: root.isOwn ? Theme.highlight : Theme.ivory
        radius: Theme.radius

        // The sharp corner points at the writer.
        Rectangle {
            x: root.isOwn ? parent.width - width : 0
            anchors.bottom: parent.bottom
            width: Theme.radius
            height: width
            color: parent.color
            radius: Theme.gapTiny
        }

        BodyText {
            id: nickname

            objectName: "chatNickname"
            x: Theme.gap
            y: Theme.gapSmall
            width: Math.min(implicitWidth, root.textRoom)
            color: Theme.deep
            elide: Text.ElideRight
            font.weight: Font.ExtraBold
            size: Theme.fontCaption
            text: root.row.Nickname
            visible: text !== ""
            wrapMode: Text.NoWrap
        }

        BodyText {
            id: message

            objectName: "chatText"
            x: Theme.gap
            y: Theme.gapSmall + (root.row.Nickname !== "" ? nickname.height : 0)
            width: root.textRoom
            color: root.isOwn ? Theme.chatOwnText : Theme.chatOtherText
            text: root.row.Text
        }

        CaptionText {
            id: stamp

            objectName: "chatStamp"
            x: root.isOwn ? Theme.gap : parent.width - width - Theme.gap
            y: message.y + message.height
            height: text !== "" ? implicitHeight : 0
            muted: true
            size: Theme.fontSmallest + 4
            text: (root.row.Time + "  " + root.row.Date).trim()
        }
    }
}
