import QtQuick
import Chess.Ui.Framework

// A swing that dies away, or a shake that keeps its strength to the end. Use `offset` in a scale or a
// position, and call `restart()`.
NumberAnimation {
    id: root

    property real strength: 0.2
    // Swings a second.
    property int vibrato: 10
    // How far it swings back past its rest, from 0 to 1.
    property real elasticity: 1
    // A shake doesn't.
    property bool diesAway: true
    property real progress: 0
    readonly property real _swing: Math.sin(Math.PI * progress * Math.max(1, Math.round(vibrato * duration / 1000)))
    readonly property real offset: running ? strength * (diesAway ? 1 - progress : 1) * _swing * (_swing < 0 ? elasticity : 1) : 0

    target: root
    property: "progress"
    from: 0
    to: 1
    duration: Theme.slow
}
