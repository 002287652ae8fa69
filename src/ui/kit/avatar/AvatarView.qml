import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// An avatar's picture alone.
Icon {
    property int avatarId: -1

    name: Pictures.avatar(avatarId)
    size: 160
}
