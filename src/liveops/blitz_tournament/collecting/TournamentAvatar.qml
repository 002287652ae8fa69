import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A seat that waits for its player.
Well {
    id: root

    // A `TournamentAvatarViewState`.
    required property var slot

    width: 210
    height: width

    LoadingIndicator {
        objectName: "searching"
        anchors.centerIn: parent
        size: 100
        visible: root.slot.IsSearching
    }
    PlayerAvatarView {
        avatarId: root.slot.AvatarId
        hasSpecialFrame: root.slot.HasSpecialFrame
        scale: root.slot.IsSearching ? 0 : 1
        size: root.width

        Behavior on scale  {
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.OutBack
            }
        }
    }
    Tag {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height * 0.6
        color: Theme.green
        text: Texts.get("you")
        visible: root.slot.IsPlayer
    }
}
