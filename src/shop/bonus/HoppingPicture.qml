import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A treasure that hops now and then.
Icon {
    id: root

    property bool hops: true
    property int firstDelay: 0
    property int hopTime: 767

    scale: 1 + hop.offset
    transformOrigin: Item.Bottom

    Punch {
        id: hop

        duration: root.hopTime
        strength: 0.12
        vibrato: 4
    }

    Rest {
        running: root.visible && root.hops
        time: root.firstDelay
        onFinished: {
            hop.restart();
            time = 5 * root.hopTime;
            restart();
        }
    }
}
