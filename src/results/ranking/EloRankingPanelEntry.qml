import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// One player of the ranking.
Well {
    id: root

    required property var item

    signal avatarClicked

    border.color: item.IsOwn ? Theme.amber : Theme.shaded(Theme.ivory)
    border.width: item.IsOwn ? Theme.outline : 3
    color: item.IsOwn ? Theme.highlight : Theme.sand

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gapSmall + 4

        RankingPlace {
            position: root.item.Position

            Icon {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: Theme.gapTiny
                z: -1
                name: "laurels"
                size: 148
                visible: root.item.Position === 1
            }
        }
        PlayerAvatarView {
            objectName: "rankingAvatar" + root.item.Position
            avatarId: root.item.AvatarId
            hasSpecialFrame: root.item.HasGoldenFrame
            size: 108
            tappable: true
            onClicked: root.avatarClicked()
        }
        Flag {
            source: root.item.CountryFlag
        }
        LineText {
            objectName: "rankingName" + root.item.Position
            Layout.fillWidth: true
            text: root.item.Username
        }
        IconText {
            icon: "trophy"
            size: Theme.fontBody
            text: root.item.Points
        }
    }
}
