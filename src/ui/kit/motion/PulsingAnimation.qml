import QtQuick
import Chess.Ui.Framework

// Makes its parent throb while visible, and gives it back its scale afterwards.
Item {
    id: root

    property bool playing: true
    property real peak: 1.06
    property int halfTime: 330
    // The way back may take its own time.
    property int returnTime: halfTime
    property int easingType: Easing.InSine
    property real _restScale: 1
    property real _swell: 0

    on_SwellChanged: parent.scale = _restScale * (1 + (peak - 1) * _swell)

    SequentialAnimation {
        loops: Animation.Infinite
        running: root.playing && root.visible
        onStarted: root._restScale = root.parent.scale
        onStopped: root._swell = 0

        NumberAnimation {
            target: root
            property: "_swell"
            from: 0
            to: 1
            duration: root.halfTime
            easing.type: root.easingType
        }
        // Each "out" ease follows its "in" ease in the enumeration.
        NumberAnimation {
            target: root
            property: "_swell"
            to: 0
            duration: root.returnTime
            easing.type: root.easingType + 1
        }
    }
}
