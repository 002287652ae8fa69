import QtQuick
import Chess.Ui.Framework

// A figure with animations that are played by name.
// A name without a clip plays a small hop, so whoever waits for `finished` is always answered.
Item {
    id: root

    // Animations by name: ({ "win": winAnimation }).
    property var clips: ({})
    readonly property alias current: state.name
    readonly property bool playing: state.clip !== null

    // At the end of each round. A clip that is stopped or replaced does not finish.
    signal finished(string name)

    function play(name, loop) {
        stop();
        state.name = name;
        state.loops = loop === true;
        state.clip = clips[name] ?? hop;
        state.clip.restart();
        if (state.clip && !state.clip.running) {
            state.clip = hop;
            hop.restart();
        }
    }

    function stop() {
        const clip = state.clip;
        state.clip = null;
        if (clip)
            clip.stop();
        squash.yScale = 1;
    }

    transform: Scale {
        id: squash

        origin.y: root.height
    }

    QtObject {
        id: state

        property string name
        property bool loops: false
        property Animation clip: null
    }
    Connections {
        function onFinished() {
            if (state.loops)
                state.clip.restart();
            else
                state.clip = null;
            root.finished(state.name);
        }

        target: state.clip
    }
    SequentialAnimation {
        id: hop

        NumberAnimation {
            target: squash
            property: "yScale"
            to: 1.06
            duration: Theme.normal
            easing.type: Easing.OutSine
        }
        NumberAnimation {
            target: squash
            property: "yScale"
            to: 1
            duration: Theme.normal
            easing.type: Easing.InSine
        }
    }
}
