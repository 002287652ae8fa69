import QtQuick
import Chess.Ui.Framework

// A whole screen: backdrop, title bar, and below it the area that holds the children.
Item {
    id: root

    default property alias content: area.data
    property alias title: bar.title
    property alias backVisible: bar.backVisible
    property alias actions: bar.actions
    property real padding: Theme.margin
    // On a tablet the content keeps to a column of this width.
    property real maximumContentWidth: 1200

    signal back

    anchors.fill: parent

    Backdrop {
    }
    TitleBar {
        id: bar

        width: parent.width
        onBack: root.back()
    }
    Item {
        id: area

        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.padding
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, root.maximumContentWidth) - 2 * root.padding
    }
}
