import QtQuick
import Chess.Ui.Framework

// One tab of a `TabButtonsGroup`. Where only the selected tab has a label, that tab also grows.
TapArea {
    id: root

    property string text
    property string icon
    property bool isSelected: false
    property bool hideTabLabelWhenInactive: false
    property alias badgeCount: badge.count
    property alias badgeMarked: badge.marked
    property real selection: isSelected ? 1 : 0
    readonly property real _labelShare: hideTabLabelWhenInactive ? selection : 1

    implicitWidth: 200 + (hideTabLabelWhenInactive ? 80 * selection : 0)

    Behavior on selection  {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.OutQuad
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
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -5 * root.selection
        spacing: Theme.gapSmall * root._labelShare

        Icon {
            id: picture

            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 72
            visible: root.icon !== ""
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: label.width * root._labelShare
            height: label.height
            opacity: root._labelShare
            visible: opacity > 0

            LineText {
                id: label

                objectName: "label"
                width: Math.min(naturalLabel.advanceWidth + 2, root.width - 2 * Theme.gap - (picture.visible ? picture.width : 0))
                muted: true
                size: Theme.fontBody + 2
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
    }
    Badge {
        id: badge
    }
}
