import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// The rules, the three prizes, the countdown, and the button with the price.
ColumnLayout {
    id: root

    // A `TournamentTerms`.
    required property var terms

    signal accepted
    signal timerFinished

    spacing: Theme.gap

    Icon {
        Layout.alignment: Qt.AlignHCenter
        name: "rooms/blitz_tournament_logo"
        size: 260
    }
    BodyText {
        Layout.fillWidth: true
        centered: true
        text: Texts.get("blitz_tournament_info")
    }
    Repeater {
        model: KeyedListModel {
            items: root.terms.Rewards
        }

        Well {
            id: prize

            required property int index
            required property var item

            objectName: "prize_" + (index + 1)
            Layout.fillWidth: true
            Layout.topMargin: index > 0 ? -Theme.gapSmall : 0
            implicitHeight: 104

            LineText {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: amount.x - 2 * x
                text: Texts.get("wins_in_a_row_param", prize.index + 1)
            }
            IconText {
                id: amount

                x: parent.width - 250
                anchors.verticalCenter: parent.verticalCenter
                icon: ["gold", "gold_pile", "gold_sack"][prize.index]
                size: Theme.fontHeading
                text: prize.item
            }
        }
    }
    CaptionedTimer {
        Layout.alignment: Qt.AlignHCenter
        caption: Texts.get(root.terms.IsActive ? "ends_in" : "starts_in")
        seconds: root.visible ? root.terms.RemainingSeconds : 0
        showSeconds: false
        onElapsed: root.timerFinished()
    }
    EntryButton {
        objectName: "participateButton"
        Layout.fillWidth: true
        energyPrice: root.terms.EnergyPrice
        goldPrice: root.terms.GoldPrice
        isFree: root.terms.IsFree
        text: Texts.get(root.terms.IsActive ? "play" : "ok")
        onClicked: root.accepted()
    }
}
