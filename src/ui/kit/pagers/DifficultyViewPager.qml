import QtQuick
import Chess.Ui.Framework

// The engine's levels. Its `items` are `DifficultyCellViewState`s; start it on the level last played.
ViewPager {
    id: root

    // A level was tapped; the pager turns to it by itself.
    signal difficultyClick(int level)

    implicitHeight: 400
    pageWidth: 340

    delegate: PagerCell {
        id: cell

        objectName: "level_" + item.Level
        sound: "difficulty_click"
        onTapped: root.difficultyClick(item.Level)

        Icon {
            anchors.centerIn: portrait
            anchors.verticalCenterOffset: Theme.gapSmall
            name: "laurels"
            size: 420
            visible: cell.item.HasLaurels
        }
        Slab {
            id: portrait

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.gapSmall
            width: 250
            height: width + lip
            color: cell.selected ? Theme.gold : Theme.ivory
            lip: 10
            radius: 46

            Icon {
                anchors.centerIn: parent
                name: cell.item.Level > 0 ? "levels/" + cell.item.Level : "computer"
                size: parent.width - 20
                tint: Qt.alpha(Theme.ink, cell.item.IsLocked ? 0.7 : 0)
            }
        }
        Icon {
            x: portrait.x + portrait.width - size * 0.7
            y: portrait.y - size * 0.3
            name: cell.item.BestResultImage
            size: 96
        }
        Tag {
            anchors.horizontalCenter: portrait.horizontalCenter
            anchors.verticalCenter: portrait.bottom
            width: 120
            color: cell.item.IsLocked ? Theme.slate : Theme.teal
            size: Theme.fontHeading - 4
            text: cell.item.Level
        }
    }
}
