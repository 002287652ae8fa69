import QtQuick

// Keeps presses and the wheel from whatever lies behind its parent.
MouseArea {
    acceptedButtons: Qt.AllButtons
    anchors.fill: parent

    onWheel: wheel => wheel.accepted = true
}
