import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework

// The card of one room.
Item {
    id: root

    required property var room
    readonly property bool isLight: false

    signal playClicked

    width: 760
    height: 1056

    component Fact: RowLayout {
        property alias label: caption.text

        BodyText {
            id: caption

            Layout.fillWidth: true
            size: Theme.fontBody - 2
        }
    }

    Picture {
        anchors.fill: parent
        fillMode: Picture.Stretch
        source: root.room.Background
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapLarge
        spacing: Theme.gapSmall

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: root.room.Logo
            size: 360
        }
        DisplayText {
            Layout.fillWidth: true
            size: 76
            text: root.room.Name
        }
        Well {
            Layout.fillWidth: true
            Layout.preferredHeight: facts.height + 2 * Theme.gap
            color: Qt.alpha(Theme.ink, 0.72)

            ColumnLayout {
                id: facts

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.radius
                spacing: Theme.gapSmall

                Fact {
                    label: root.room.MatchTimeDescription

                    IconText {
                        icon: "clock"
                        text: root.room.TurnTime
                    }
                }
                Fact {
                    label: Texts.get("room_entry_fee")

                    IconText {
                        objectName: "feeView"
                        icon: root.room.IsFree ? "" : "gold"
                        text: root.room.Fee.trim()
                    }
                    IconText {
                        icon: "energy"
                        text: root.room.RequiredEnergy
                        visible: text !== ""
                    }
                }
                Fact {
                    label: Texts.get("room_prize")
                    visible: root.room.Reward !== ""

                    IconText {
                        color: Theme.gold
                        icon: "gold"
                        text: root.room.Reward.trim()
                    }
                }
            }
        }
        GameButton {
            objectName: root.enabled ? "playButton" : ""
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.mainButtonHeight
            Layout.topMargin: Theme.gapTiny
            enabled: root.room.IsEnabled
            text: Texts.get("play")
            onClicked: root.playClicked()
        }
    }
    Tag {
        x: root.width - width + Theme.gapSmall
        y: Theme.gap
        color: root.room.IsEnabled ? Theme.amber : Theme.blue
        rotation: 10
        size: Theme.fontHeading
        text: Texts.get(root.room.IsEnabled ? "free" : "room_coming_soon")
        visible: root.room.IsFree || !root.room.IsEnabled
    }
}
