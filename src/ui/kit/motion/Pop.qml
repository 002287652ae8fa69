import QtQuick
import Chess.Ui.Framework

// Holds something that bounces in and out as a popup does. Hidden at first.
Item {
    id: root

    signal shown
    signal hidden

    function show() {
        motion.play(false, true);
    }

    function hide() {
        motion.play(true, true);
    }

    enabled: !motion.leaving
    opacity: motion.alpha
    scale: motion.size
    visible: opacity > 0

    PopMotion {
        id: motion

        onFinished: leaving ? root.hidden() : root.shown()
    }
}
