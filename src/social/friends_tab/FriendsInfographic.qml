import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// Asks a player with no friends to invite one.
ColumnLayout {
    spacing: Theme.gap

    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 820
        implicitHeight: 440

        Picture {
            anchors.centerIn: parent
            width: 760
            height: width
            opacity: 0.3
            source: "brand/rays"
        }

        PlayerAvatarView {
            y: 50
            avatarId: 3
            rotation: -8
            size: 300
            status: "Online"
        }

        PlayerAvatarView {
            x: parent.width - size
            y: 90
            avatarId: 8
            rotation: 8
            size: 300
            status: "Online"
        }

        Icon {
            anchors.centerIn: parent
            name: "swords"
            size: Theme.iconLarge
        }
    }

    HeadingText {
        Layout.fillWidth: true
        centered: true
        text: Texts.get("friends_send_invitation")
    }

    BodyText {
        Layout.fillWidth: true
        centered: true
        muted: true
        text: Texts.get("friends_play_together")
    }
}
