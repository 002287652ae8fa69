import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The board skin and the avatars of an offer. Tapping one asks the view model for its preview.
Row {
    id: root

    required property var bonus
    required property QtObject offerViewModel
    property real size: Theme.touchSize

    spacing: Theme.gapTiny
    visible: bonus.BoardId !== null || bonus.AvatarIds.length > 0

    TapArea {
        objectName: "bonusBoard"
        width: root.size
        height: root.size
        scale: pressed ? 0.94 : 1
        visible: root.bonus.BoardId !== null
        onTapped: root.offerViewModel.RequestBoardPreview(root.bonus.BoardId)

        Icon {
            name: root.bonus.BoardSprite
            size: root.size
        }
    }

    Repeater {
        model: root.bonus.AvatarIds.length

        PlayerAvatarView {
            required property int index

            objectName: "bonusAvatar" + index
            avatarId: root.bonus.AvatarIds[index] ?? 1
            size: root.size
            tappable: true
            onClicked: root.offerViewModel.RequestAvatarPreview(avatarId)
        }
    }
}
