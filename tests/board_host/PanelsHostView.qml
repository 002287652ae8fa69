import QtQuick
import QtQuick.Layouts
import Chess.Game
import Chess.Ui.Framework
import Chess.Ui.Kit

// Everything that stands around a board.
View {
    id: root

    property QtObject timer
    property QtObject card
    property QtObject promotion

    Backdrop {
        anchors.fill: parent
    }
    ColumnLayout {
        width: parent.width
        spacing: Theme.gapLarge

        SkinsViewPager {
            Layout.fillWidth: true
        }
        StartingSideChoicePanel {
            Layout.alignment: Qt.AlignHCenter
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapLarge

            MatchingPlayerCard {
                panel: root.card
            }
            Thermometer {
                height: 560
                deviation: 0.5
            }
            Column {
                spacing: Theme.gap

                TurnTimerView {
                    timer: root.timer
                }
                IconButton {
                    objectName: "chatButton"
                    icon: "chat"

                    onClicked: chat.show()
                }
                IconButton {
                    objectName: "drawButton"
                    icon: "draw"

                    onClicked: proposal.show()
                }
            }
        }
        PromotionDialog {
            Layout.alignment: Qt.AlignHCenter
            logic: root.promotion
        }
    }
    DrawProposalDialog {
        id: proposal

        GameButton {
            objectName: "answerDraw"
            Layout.fillWidth: true
            text: Texts.get("ok")

            onClicked: proposal.hide()
        }
    }
    MiniChatDialogView {
        id: chat

        emotes: ["star", "crown", "trophy"].map((icon, emoteID) => ({
                        "EmoteID": emoteID,
                        "Icon": icon,
                        "Price": 50 * emoteID
                    }))
        money: 50

        onEmoteChosen: emoteID => showNotEnoughMoneyPopup(emoteID)
    }
}
