import QtQuick
import Chess.Ui.Framework

// An icon button whose label slides out from behind it.
IconButton {
    id: root

    property string text
    property bool isLabelOut: false
    property bool labelOnLeft: false
    readonly property int textMoveDuration: 400
    readonly property int textHideSpeed: 200

    onIsLabelOutChanged: {
        slide.stop();
        slide.to = isLabelOut ? 1 : 0;
        slide.duration = isLabelOut ? textMoveDuration : textHideSpeed;
        slide.start();
    }

    NumberAnimation {
        id: slide

        target: flap
        property: "extent"
        easing.type: Easing.OutQuad
    }
    CardButton {
        id: flap

        property real extent: 0

        x: root.labelOnLeft ? root.size / 2 - width : root.size / 2
        z: -1
        anchors.verticalCenter: parent.verticalCenter
        width: extent * (label.width + root.size / 2 + 2 * Theme.gap + Theme.gapSmall)
        height: root.size - Theme.gapSmall
        visible: extent > 0
        enabled: root.enabled
        sound: ""
        onClicked: mouse => root.clicked(mouse)

        LineText {
            id: label

            x: root.labelOnLeft ? Theme.gap : parent.width - width - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 700)
            fontSizeMode: Text.FixedSize
            muted: !root.enabled
            opacity: Math.max(0, 5 * flap.extent - 4)
            text: root.text
        }
    }
}
