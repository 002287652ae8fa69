import QtQuick

// A `value` that goes from 0 to 1 when `shown` turns true.
NumberAnimation {
    id: root

    property bool shown: false
    property bool instant: false
    // Rises to 110 % and settles.
    property bool bounces: false
    property real progress: 0
    readonly property real value: !shown ? 0 : instant ? 1 : progress

    target: root
    property: "progress"
    from: 0
    to: 1
    duration: 500
    easing.bezierCurve: bounces ? [0.233, 0, 0.467, 1.1, 0.7, 1.1, 0.8, 1.1, 0.9, 1, 1, 1] : [0.333, 0.667, 0.667, 1, 1, 1]
    easing.type: Easing.BezierSpline
    running: shown && !instant
}
