import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// A choice of emotes, some of which cost gold. Its holder hands over the emotes and the money, and calls
// showNotEnoughMoneyPopup() for a chosen emote that it can't pay for.
DialogFrame {
    id: root

    // Each is {EmoteID, Icon, Price}.
    property var emotes: viewState.Emotes
    property int money: viewState.Money

    signal emoteChosen(int emoteID)

    function buttonForEmoteID(emoteID) {
        const index = emotes.findIndex(emote => emote.EmoteID === emoteID);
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
        // Room for the hint above a button, clear of the coins.
        Layout.topMargin: hint.height
        columnSpacing: Theme.gapSmall
        columns: 4
        rowSpacing: Theme.gapLarge

        Repeater {
            id: buttons

            model: root.emotes

            MiniChatButton {
                required property var modelData

                objectName: "emote_" + modelData.EmoteID
                icon: modelData.Icon
                money: root.money
                price: modelData.Price

                onClicked: {
                    root.viewModel.OnEmoteChosen(modelData.EmoteID);
                    root.emoteChosen(modelData.EmoteID);
                }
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
