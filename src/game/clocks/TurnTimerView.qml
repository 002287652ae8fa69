import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// Shows a `TurnTimer`, which slides in from one side.
ClockView {
    id: root

    required property QtObject timer
    property bool showFromLeft: false

    dim: timer?.IsDimmed ?? false
    dimsPlate: false
    dimmedTextOpacity: 0.4
    fadeEasing: Easing.InSine
    runningOut: timer?.IsRunningOut ?? false
    shown: timer?.IsShown ?? false
    text: timer?.Text ?? ""

    transform: Translate {
        id: slide
    }

    onShownChanged: {
        if (shown)
            slideIn.restart();
    }

    NumberAnimation {
        id: slideIn

        target: slide
        property: "x"
        from: root.showFromLeft ? -60 : 60
        to: 0
        duration: 200
        easing.type: Easing.InSine
    }
    Connections {
        function onShaken() {
            root.shake();
        }

        target: root.timer
    }
}
