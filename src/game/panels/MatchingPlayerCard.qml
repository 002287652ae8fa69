import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// Shows a `MatchingPlayerPanel`.
Item {
    id: root

    required property QtObject panel

    implicitWidth: 440
    implicitHeight: 560

    Well {
        anchors.fill: parent

        LineText {
            objectName: "nickname"
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * x
            centered: true
            size: Theme.fontHeading
            text: root.panel?.Nickname ?? ""
        }
        PlayerAvatarView {
            anchors.centerIn: parent
            size: root.width * 0.6
            viewState: root.panel?.Avatar
        }
    }
}
