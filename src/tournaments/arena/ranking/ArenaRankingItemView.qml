import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// One player of the standings.
Well {
    id: root

    required property var item

    border.color: item.IsUserRankingItem ? Theme.amber : Theme.shaded(Theme.ivory)
    border.width: item.IsUserRankingItem ? Theme.outline : 3
    color: item.IsUserRankingItem ? Theme.highlight : Theme.sand

    RowLayout {
        x: Theme.gap
        width: parent.width - 2 * x
        height: parent.height
        spacing: Theme.gapSmall + 4

        RankingPlace {
            position: root.item.IsStatusAreaVisible ? 0 : root.item.Position

            Icon {
                anchors.centerIn: parent
                name: "hourglass"
                visible: root.item.IsStatusAreaVisible
            }
        }
        PlayerAvatarView {
            size: 108
            viewState: root.item.PlayerAvatarViewState
        }
        ColumnLayout {
            spacing: 0

            LineText {
                objectName: "usernameText"
                Layout.fillWidth: true
                text: root.item.UsernameText
            }
            RowLayout {
                spacing: Theme.gapSmall

                Flag {
                    Layout.preferredWidth: 48
                    source: root.item.FlagIcon
                }
                LineText {
                    Layout.fillWidth: true
                    muted: true
                    size: Theme.fontCaption - 2
                    text: root.item.CountryNameText
                }
            }
        }
        IconText {
            objectName: "pointsText"
            icon: root.item.IsStatusAreaVisible ? "" : "arena/point"
            size: Theme.fontBody + 4
            text: root.item.PointsText
        }
    }
}
