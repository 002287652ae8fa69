import QtQuick
import Chess.Ui.Framework

// Signals `triggered` once for each call, a while later, or at once.
QtObject {
    id: root

    property int delay: 500
    readonly property Component _wait: Rest {
        time: root.delay
        onFinished: {
            destroy();
            root.triggered();
        }
    }

    signal triggered

    function triggerDelayed() {
        _wait.createObject(root).start();
    }

    function raiseTriggers() {
        triggered();
    }
}
