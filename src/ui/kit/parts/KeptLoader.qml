import QtQuick

// Makes its part the first time it is wanted, and keeps it from then on: a part that few screens show, or that
// shows late, costs nothing until then, and one that goes away can still finish its motion.
Loader {
    id: root

    property bool wanted: false

    function _keepIfWanted() {
        if (wanted)
            active = true;
    }

    active: false
    onWantedChanged: _keepIfWanted()
    Component.onCompleted: _keepIfWanted()
}
