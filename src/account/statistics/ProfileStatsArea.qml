import QtQuick
import Chess.Ui.Framework

View {
    id: root

    implicitHeight: tiles.implicitHeight

    AchievementTiles {
        id: tiles

        width: parent.width
        achievements: root.viewState
    }
}
