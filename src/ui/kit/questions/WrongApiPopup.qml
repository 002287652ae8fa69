import QtQuick

// The update prompt as a panel: there at once, and in front of any popup.
WrongApiDialog {
    stageLayer: "notices"

    Component.onCompleted: show(null, false)
}
