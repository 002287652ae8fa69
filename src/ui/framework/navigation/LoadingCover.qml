import QtQuick
import Chess.Ui.Framework

// Hides the change from one scene to the next. The new scene takes input as soon as it starts to show.
View {
    id: cover

    readonly property bool covering: Stage.cover.isCovering

    modal: covering
    objectName: "loadingCover"
    opacity: 0
    visible: covering || opacity > 0

    onCoveringChanged: {
        fade.stop();
        fade.to = covering ? 1 : 0;
        fade.easing.type = covering ? Easing.OutQuad : Easing.InCubic;
        fade.start();
    }

    NumberAnimation {
        id: fade

        duration: Stage.cover.fadeDuration
        property: "opacity"
        target: cover
    }
    Rectangle {
        anchors.fill: parent

        gradient: Gradient {
            GradientStop {
                color: Theme.backdropTop
                position: 0
            }
            GradientStop {
                color: Theme.backdropBottom
                position: 1
            }
        }
    }
    Picture {
        anchors.fill: parent
        fillMode: Picture.Crop
        source: "kit/board_pattern"
    }
    Picture {
        anchors.centerIn: parent
        height: 272
        source: "brand/logo"
        width: 672
    }
    InputBlocker {
        visible: cover.covering
    }
}
