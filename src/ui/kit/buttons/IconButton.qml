import QtQuick
import Chess.Ui.Framework

// A square or round button with a picture, and perhaps a caption below and a price or a tag on top.
TapArea {
    id: root

    property string icon
    property string caption
    property color color: Theme.teal
    property real size: Theme.touchSize
    property real captionWidth: size * 1.5
    property bool round: false
    property bool busy: false
    property int goldPrice: 0
    // Shown instead of the price, such as "Free".
    property string tag
    property alias badgeCount: badge.count
    property alias badgeMarked: badge.marked
    // The colour of all its texts, while a tutorial lifts it; transparent for their own.
    property color textColorOverride: "transparent"
    readonly property bool _isRecoloured: textColorOverride.a > 0

    implicitWidth: size
    implicitHeight: slab.height + (caption !== "" ? captionText.height + Theme.gapTiny : 0)

    Slab {
        id: slab

        anchors.horizontalCenter: parent.horizontalCenter
        width: root.size
        height: root.size + (root.round ? lip / 2 : 0)
        color: root.enabled ? root.color : Theme.slate
        glossy: root.enabled && !root.round
        lip: Math.min(Theme.lip, root.size / 11)
        radius: root.round ? root.size / 2 : Math.min(Theme.radius, root.size * 0.28)
        sunk: root.pressed || root.busy

        Icon {
            anchors.centerIn: parent
            name: root.icon
            opacity: root.enabled ? 1 : 0.55
            size: root.size * (root.round ? 0.56 : 0.64)
            visible: !root.busy
        }
        LoadingIndicator {
            anchors.centerIn: parent
            size: root.size * 0.6
            tint: Theme.ink
            visible: root.busy
        }
    }
    LineText {
        id: captionText

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.captionWidth
        centered: true
        muted: !root.enabled
        size: Theme.fontCaption
        text: root.caption
        visible: root.caption !== ""

        Binding on color  {
            when: root._isRecoloured
            value: root.textColorOverride
        }
    }
    Chip {
        objectName: "goldPrice"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height * 0.65
        icon: "gold"
        size: Theme.fontCaption - 2
        text: root.goldPrice
        visible: root.goldPrice > 0 && root.tag === ""

        Binding on textColor  {
            when: root._isRecoloured
            value: root.textColorOverride
        }
    }
    Tag {
        objectName: "tag"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height * 0.65
        color: Theme.green
        size: Theme.fontCaption - 2
        text: root.tag
        visible: root.tag !== ""

        Binding on textColor  {
            when: root._isRecoloured
            value: root.textColorOverride
        }
    }
    Badge {
        id: badge
    }
    InputBlocker {
        visible: root.busy
    }
}
