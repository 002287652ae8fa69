import QtQuick
import Chess.Ui.Framework

// A sliding card that enters afresh each time, and whose time on screen counts from the request.
SlidingCard {
    id: root

    // With 0 it stays until `hide()`.
    function notify(autoHideTime) {
        reset();
        show();
        autoHide.time = autoHideTime;
        autoHide.running = false;
        autoHide.running = autoHideTime > 0;
    }

    onEnabledChanged: {
        if (!enabled)
            autoHide.stop();
    }

    Rest {
        id: autoHide

        onFinished: root.hide()
    }
}
