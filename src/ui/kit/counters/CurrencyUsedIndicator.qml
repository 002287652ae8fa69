import QtQuick
import Chess.Ui.Framework

// "-2", floating up from a balance that was just charged.
DisplayText {
    id: root

    property int animationTime: 1500
    property var _callback

    function show(amount, callback) {
        text = "-" + amount;
        _callback = callback;
        floating.restart();
    }

    size: Theme.fontHeading
    visible: floating.running

    transform: Translate {
        id: lift
    }

    ParallelAnimation {
        id: floating

        onFinished: {
            lift.y = 0;
            if (root._callback)
                root._callback();
        }

        NumberAnimation {
            target: lift
            property: "y"
            from: 0
            to: -120
            duration: root.animationTime
            easing.type: Easing.OutQuad
        }
        ScaleTo {
            target: root
            from: 0.4
            to: 1
            duration: root.animationTime
            easing.type: Easing.OutElastic
        }
    }
}
