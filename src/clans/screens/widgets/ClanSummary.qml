import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// A clan's logo with its flag, its name, and below that its members and its XP.
RowLayout {
    id: root

    // A `ClanListItem`.
    required property var clan
    property real logoSize: 116
    property int nameSize: Theme.fontBody + 4
    property bool showsCapacity: true
    property bool showsXp: true

    spacing: Theme.gap

    Icon {
        name: root.clan.Avatar
        size: root.logoSize

        Flag {
            x: parent.width - width * 0.75
            anchors.bottom: parent.bottom
            width: root.logoSize * 0.46
            source: root.clan.Flag
        }
    }
    ColumnLayout {
        spacing: 0

        LineText {
            objectName: "clanName"
            Layout.fillWidth: true
            size: root.nameSize
            text: root.clan.Name
        }
        Row {
            spacing: Theme.gap

            IconText {
                objectName: "clanCapacity"
                icon: "friends"
                size: Theme.fontCaption + 4
                text: root.clan.Capacity
                visible: root.showsCapacity
            }
            IconText {
                objectName: "clanXp"
                icon: "xp"
                size: Theme.fontCaption + 4
                text: root.clan.ClanXp
                visible: root.showsXp
            }
        }
    }
}
