import QtQuick
import Chess.Ui.Framework

// One tab of a `TabButtonsGroup`. Where only the selected tab has a label, that tab also grows and lifts its icon.
TapArea {
    id: root

    property string text
    property string icon
    property bool isSelected: false
    property bool hideTabLabelWhenInactive: false
    property alias badgeCount: badge.count
    property alias badgeMarked: badge.marked
    property real selection: isSelected ? 1 : 0
    // Where only the selected tab has a label, the label grows in and shrinks away, and nothing else moves.
    property real labelSize: hideTabLabelWhenInactive ? (isSelected ? 38 : 0) : Theme.fontBody + 2
    readonly property real iconLift: 66.5
    readonly property real _iconRoom: icon === "" || hideTabLabelWhenInactive ? 0 : picture.size + Theme.gapSmall

    implicitWidth: 200 + (hideTabLabelWhenInactive ? 80 * selection : 0)

    Behavior on selection  {
        enabled: !root.hideTabLabelWhenInactive

        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.OutQuad
        }
    }
    Behavior on labelSize  {
        enabled: root.hideTabLabelWhenInactive

        NumberAnimation {
            duration: 200
            easing.type: Easing.OutSine
        }
    }

    Slab {
        anchors.fill: parent
        color: Theme.teal
        glossy: true
        lip: 10
        opacity: Math.min(1, Math.max(2 * root.selection - 1, root.pressed ? 0.4 : 0))
    }
    TextMetrics {
        id: naturalLabel

        font: label.font
        text: root.text
    }
    Icon {
        id: picture

        x: root.hideTabLabelWhenInactive ? (root.width - size) / 2 : caption.x - root._iconRoom
        y: (root.height - size) / 2 - (root.hideTabLabelWhenInactive ? root.iconLift : 5) * root.selection
        name: root.icon
        size: root.hideTabLabelWhenInactive ? 100 : 72
    }
    Item {
        id: caption

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: root._iconRoom / 2
        anchors.verticalCenterOffset: root.hideTabLabelWhenInactive ? 10 : -5 * root.selection
        width: label.width
        height: label.height
        visible: root.labelSize >= 1

        LineText {
            id: label

            width: Math.min(naturalLabel.advanceWidth + 2, root.width - 2 * Theme.gap - root._iconRoom)
            muted: true
            size: Math.max(1, root.labelSize)
            text: root.text
            visible: !root.isSelected
        }
        DisplayText {
            anchors.fill: label
            size: label.size
            text: root.text
            visible: root.isSelected
        }
    }
    Badge {
        id: badge
    }
}
