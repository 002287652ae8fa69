import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The player's own avatar and rating, as a button.
View {
    id: root

    property alias size: avatar.size

    signal clicked

    implicitWidth: size
    implicitHeight: size

    PlayerAvatarView {
        id: avatar

        tappable: true
        viewState: root.viewState
        onClicked: root.clicked()
    }
}
