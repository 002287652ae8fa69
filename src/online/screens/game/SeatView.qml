import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// One player's row, from a `SeatViewState`. Its children stand between the name and the clock.
RowLayout {
    id: root

    default property alias buttons: actions.data
    required property var seat
    // "player" or "opponent": the start of its items' names.
    required property string side
    readonly property alias avatar: avatar

    signal avatarClicked

    function showEmoji(icon) {
        bubble.show(icon, 4);
    }

    spacing: Theme.gapSmall

    data: [
        PlayerAvatarView {
            id: avatar

            objectName: root.side + "Avatar"
            z: 1
            countryName: ""
            elo: ""
            size: 150
            tappable: true
            viewState: root.seat.Avatar
            onClicked: root.avatarClicked()

            EmojiView {
                id: bubble

                objectName: root.side + "Emoji"
                anchors.left: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        },
        ColumnLayout {
            Layout.leftMargin: Theme.gapTiny
            opacity: bubble.isShown ? 0 : 1
            spacing: 0

            LineText {
                objectName: root.side + "Name"
                Layout.fillWidth: true
                text: root.seat.Name
            }
            LineText {
                Layout.fillWidth: true
                muted: true
                size: Theme.fontCaption
                text: root.seat.Avatar.CountryName
            }
            IconText {
                objectName: root.side + "Elo"
                icon: "trophy"
                size: Theme.fontCaption
                text: root.seat.Avatar.ELO
                visible: text !== ""
            }
        },
        Row {
            id: actions

            spacing: Theme.gapSmall
        },
        TurnClockView {
            objectName: root.side + "Clock"
            viewState: root.seat.Clock
        }
    ]
}
