import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework

// The body of a popup: an ivory card under a ribbon, with a close button. Stacks its children in a column.
Item {
    id: root

    default property alias rows: column.data
    property string title
    property alias ribbonColor: ribbon.color
    property alias closeVisible: closeButton.visible
    property alias spacing: column.spacing
    property real padding: Theme.gapLarge
    readonly property real headroom: title !== "" ? ribbon.height * 0.45 : closeVisible ? Theme.gapLarge : 0

    signal closeClicked

    implicitWidth: Theme.popupWidth
    implicitHeight: column.implicitHeight + headroom + 2 * (padding + Theme.outline) + Theme.lip

    InputBlocker {
    }
    Slab {
        anchors.fill: parent
        radius: Theme.radiusLarge

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: root.padding
            anchors.topMargin: root.padding + root.headroom
            spacing: Theme.gap
        }
    }
    Ribbon {
        id: ribbon

        anchors.horizontalCenter: parent.horizontalCenter
        y: -height / 2
        width: parent.width - 170
        text: root.title
        visible: root.title !== ""
    }
    IconButton {
        id: closeButton

        objectName: "closeButton"
        x: parent.width - width * 0.7
        y: -height * 0.34
        color: Theme.slate
        icon: "close"
        round: true
        size: 112
        onClicked: root.closeClicked()
    }
}
