import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// "Ends in", and the countdown.
Row {
    id: root

    property alias caption: label.text
    property alias seconds: timer.seconds
    property alias showSeconds: timer.showSeconds

    signal elapsed

    spacing: Theme.gapSmall

    LineText {
        id: label

        objectName: "timerCaption"
        anchors.verticalCenter: parent.verticalCenter
        muted: true
    }
    TimerText {
        id: timer

        objectName: "timeLeft"
        twoFields: false
        onElapsed: root.elapsed()
    }
}
