import QtQuick
import Chess.Ui.Framework

// An avatar's picture alone.
Icon {
    property int avatarId: -1

    name: Pictures.avatar(avatarId)
    size: 160
}
