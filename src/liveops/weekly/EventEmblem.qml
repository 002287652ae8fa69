import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// What the button of any timed event looks like: its picture over a countdown.
TapArea {
    id: root

    property alias picture: emblem.name
    property alias seconds: timer.seconds
    property alias showSeconds: timer.showSeconds
    // A pulsing gift takes the countdown's place.
    property bool hasRewards: false

    width: 210
    height: 200
    scale: pressed ? 0.95 : 1

    Icon {
        id: emblem

        anchors.horizontalCenter: parent.horizontalCenter
        size: 176
    }
    TimerText {
        id: timer

        objectName: "timeLeft"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        icon: ""
        size: Theme.fontCaption - 4
        twoFields: false
        visible: !root.hasRewards
    }
    Icon {
        objectName: "rewardsIndicator"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        name: "gift"
        scale: 1 + punch.offset
        size: 96
        visible: root.hasRewards

        Punch {
            id: punch

            duration: 1200
            loops: Animation.Infinite
            running: root.hasRewards && root.visible
            strength: 0.7
            vibrato: 0
        }
    }
}
