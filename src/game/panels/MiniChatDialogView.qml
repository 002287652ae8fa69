import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// A choice of emotes, some of which cost gold. It is part of a screen, which calls show() and hide().
DialogFrame {
    id: root

    // Each is {emoteID, icon, price}.
    property var emotes: []
    property int money: 0

    signal emoteChosen(int emoteID)

    function buttonForEmoteID(emoteID) {
        const index = emotes.findIndex(emote => emote.emoteID === emoteID);
        return index < 0 ? null : buttons.itemAt(index);
    }
    function showNotEnoughMoneyPopup(emoteID) {
        hintTime.stop();
        const button = buttonForEmoteID(emoteID);
        if (!button)
            return;
        hint.parent = button;
        hintTime.start();
    }

    onDismissed: hide()
    onHideStarted: hintTime.stop()

    Chip {
        objectName: "coinHeader"
        Layout.alignment: Qt.AlignHCenter
        icon: "gold"
        text: root.money
    }
    Grid {
        Layout.alignment: Qt.AlignHCenter
        columnSpacing: Theme.gapSmall
        columns: 4
        rowSpacing: Theme.gapLarge

        Repeater {
            id: buttons

            model: root.emotes

            MiniChatButton {
                required property var modelData

                objectName: "emote_" + modelData.emoteID
                icon: modelData.icon
                money: root.money
                price: modelData.price

                onClicked: root.emoteChosen(modelData.emoteID)
            }
        }
    }
    Item {
        visible: false

        Tag {
            id: hint

            objectName: "notEnoughCashView"
            x: ((parent?.width ?? 0) - width) / 2
            y: -height
            color: Theme.red
            scale: hintTime.running ? 1 : 0
            text: Texts.get("unlock_level_failed_title")
            visible: scale > 0

            Behavior on scale  {
                enabled: root.interactable

                NumberAnimation {
                    duration: Theme.quick
                }
            }
        }
        Delay {
            id: hintTime

            time: 3000
        }
    }
}
