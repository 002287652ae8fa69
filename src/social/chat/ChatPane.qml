import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A conversation and the field to write in, for friends and clans alike.
// It opens at the newest row, and makes room for an on-screen keyboard.
Item {
    id: root

    // Of `ChatRow`, oldest first.
    property var rows: []
    property alias loading: list.loading
    property alias emptyText: list.emptyText
    property alias errorText: list.errorText
    property alias placeholder: input.placeholder
    // Whether a new row brings the end into view even when the player has scrolled up.
    property bool alwaysFollows: false
    property bool avatarsTappable: false
    // Draws the rows of the kind `Custom`; it finds its row as `parent.item`.
    property Component customRow
    readonly property real keyboardRoom: Qt.inputMethod.visible ? Math.max(0, height - mapFromItem(null, 0, Qt.inputMethod.keyboardRectangle.y).y) : 0

    // By Enter, the keyboard's done key or the button. The text stays until `clearInput`.
    signal sent(string text)
    signal avatarTapped(string fruid)

    function clearInput() {
        input.text = "";
    }

    onRowsChanged: list.follow(rows ?? [])

    Well {
        anchors.fill: list
        anchors.margins: -Theme.gapTiny
    }

    ItemList {
        id: list

        property bool staysAtEnd: true

        function follow(rows) {
            const before = count;
            items = rows;
            if (rows.length === before)
                return;
            staysAtEnd = staysAtEnd || root.alwaysFollows;
            if (before === 0)
                Qt.callLater(keepEndInView);
            else if (staysAtEnd)
                scrollToEnd();
        }

        function keepEndInView() {
            if (staysAtEnd) {
                forceLayout();
                positionViewAtEnd();
            }
        }

        objectName: "chatList"
        anchors.fill: parent
        anchors.margins: Theme.gapTiny
        anchors.bottomMargin: root.height - inputRow.y + Theme.gap
        bottomMargin: 0
        emptyIcon: "chat"
        key: "Id"
        scrollDuration: 200
        scrollEasing: Easing.OutSine
        onHeightChanged: Qt.callLater(keepEndInView)
        onMovementEnded: staysAtEnd = atYEnd

        header: Item {
            height: Theme.gapSmall
        }

        footer: Item {
            height: Theme.gapSmall
        }

        delegate: Loader {
            id: cell

            required property var item

            width: list.width
            sourceComponent: item.Kind === "Custom" ? root.customRow : item.Kind === "Event" ? eventLine : bubble

            Component {
                id: bubble

                ChatBubble {
                    avatarTappable: root.avatarsTappable
                    row: cell.item
                    onAvatarTapped: root.avatarTapped(row.Fruid)
                }
            }

            Component {
                id: eventLine

                ChatEventLine {
                    row: cell.item
                }
            }
        }
    }

    Row {
        id: inputRow

        y: root.height - root.keyboardRoom - height
        spacing: Theme.gapSmall

        TextBox {
            id: input

            objectName: "chatInput"
            width: root.width - sendButton.width - inputRow.spacing
            maximumLength: 500
            onAccepted: root.sent(text)
        }

        IconButton {
            id: sendButton

            objectName: "chatSendButton"
            color: Theme.green
            enabled: input.text !== ""
            icon: "send"
            onClicked: root.sent(input.text)
        }
    }
}
