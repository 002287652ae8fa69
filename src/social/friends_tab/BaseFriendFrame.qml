import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A related player's avatar, name, flag and rating, with its children in a row on the right.
Item {
    id: root

    required property var item
    default property alias actions: actionRow.data
    property bool showsStatus: false
    // The tab's view model.
    required property QtObject tab

    objectName: "friend_" + item.Nickname
    width: ListView.view.width
    height: 236
    // Later calls of one function within a frame replace the earlier ones, so each row asks with its own.
    Component.onCompleted: {
        const fruid = item.Fruid;
        Qt.callLater(() => tab.RequestRating(fruid));
    }

    Slab {
        anchors.fill: parent

        PlayerAvatarView {
            id: avatar

            objectName: "avatarButton"
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            status: root.showsStatus ? root.item.Status : ""
            tappable: true
            viewState: root.item.Avatar
            onClicked: root.tab.HandleAvatarButtonPressed(root.item.Fruid)
        }

        Column {
            anchors.left: avatar.right
            anchors.right: actionRow.left
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: avatar.verticalCenter
            spacing: Theme.gapTiny

            LineText {
                objectName: "nickname"
                width: parent.width
                size: Theme.fontButton
                text: root.item.Nickname
            }

            Row {
                spacing: Theme.gap

                Flag {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64
                    source: root.item.CountryFlag
                }

                IconText {
                    objectName: "elo"
                    icon: "trophy"
                    size: Theme.fontBody
                    text: root.item.Elo
                }
            }
        }

        Row {
            id: actionRow

            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: avatar.verticalCenter
            leftPadding: Theme.gap
            spacing: Theme.gapLarge
        }
    }
}
