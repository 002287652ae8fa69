import QtQuick
import Chess.Ui.Framework

// A padlock; `playAnimation()` rattles it open.
Icon {
    id: root

    property bool isOpen: false

    signal opened

    function playAnimation() {
        isOpen = false;
        rattle.restart();
    }

    name: isOpen ? "lock_open" : "lock"
    rotation: rattle.offset

    Punch {
        id: rattle

        duration: 700
        strength: 24
        onFinished: {
            root.isOpen = true;
            root.opened();
        }
    }
}
