import QtQuick
import Chess.Ui.Framework

// Says that something waits: a count, or with `marked` a sign alone. Sits on its parent's upper right corner.
Tag {
    property int count: 0
    property bool marked: false

    x: parent.width - width + height / 4
    y: -height / 4
    z: 1
    color: Theme.red
    scale: count > 0 || marked ? 1 : 0
    // Hidden, as most badges stay, it has no text and so builds no contour.
    text: !visible ? "" : count > 99 ? "99+" : count > 0 ? count : "!"
    visible: scale > 0

    Behavior on scale  {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.OutBack
        }
    }
}
