import QtQuick
import Chess.Ui.Framework

// Carries a tab's view. The view observes its view model from the start of its way in to the start of its way out.
Loader {
    id: root

    required property string view
    readonly property int referenceWidth: 1080
    readonly property int moveDuration: 400
    // In screens: -1 is out to the left, 0 the middle, 1 out to the right.
    property real place: 1

    // A new move replaces the one under way.
    function moveToPosition(target, withAnimation) {
        slide.stop();
        if (withAnimation) {
            slide.to = target;
            slide.start();
        } else {
            place = target;
        }
        item.observing = target === 0;
    }

    x: place * Math.max(width, referenceWidth)
    visible: Math.abs(place) < 1
    Component.onCompleted: setSource(Stage.urlOf(view), {
            "objectName": view,
            "observeChangesManually": true
        })

    NumberAnimation {
        id: slide

        target: root
        property: "place"
        duration: root.moveDuration
        easing.type: Easing.InOutSine
    }
}
