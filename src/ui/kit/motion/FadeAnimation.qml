import QtQuick
import Chess.Ui.Framework

// Fades its parent in, out, or both, from the moment it is visible.
Item {
    id: root

    property bool playOnEnable: true
    property bool fadeIn: true
    property bool fadeOut: true
    property int fadeInDuration: 2000
    property int fadeOutDuration: 2000
    property bool looped: true

    function playAnimation() {
        if (fadeIn || fadeOut)
            fading.restart();
    }

    function _follow() {
        fading.stop();
        if (!visible || !(fadeIn || fadeOut))
            return;
        parent.opacity = fadeIn ? 0 : 1;
        if (playOnEnable)
            playAnimation();
    }

    onVisibleChanged: _follow()
    Component.onCompleted: _follow()

    SequentialAnimation {
        id: fading

        loops: root.looped ? Animation.Infinite : 1

        FadeTo {
            target: root.parent
            from: 0
            to: 1
            duration: root.fadeIn ? root.fadeInDuration : 0
        }
        FadeTo {
            target: root.parent
            from: 1
            to: root.fadeOut ? 0 : 1
            duration: root.fadeOut ? root.fadeOutDuration : 0
        }
    }
}
