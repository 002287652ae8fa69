import QtQuick
import Chess.Ui.Framework

// An icon button that hops now and then to be noticed.
IconButton {
    id: root

    property int initialBounceTime: 2000
    property bool isRepeating: true
    property int bounceRepeatTime: 8000

    color: Theme.amber
    icon: "video_ad"
    scale: 1 + bounce.offset
    onVisibleChanged: wait.time = initialBounceTime

    Punch {
        id: bounce

        duration: 700
        strength: 0.25
        vibrato: 6
    }
    Rest {
        id: wait

        running: root.visible
        time: root.initialBounceTime
        onFinished: {
            bounce.restart();
            time = root.bounceRepeatTime;
            if (root.isRepeating)
                restart();
        }
    }
}
