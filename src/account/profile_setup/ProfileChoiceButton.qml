import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// A row that shows a choice and opens its list.
CardButton {
    id: root

    property alias picture: pictureArea.data
    property string title
    property string value

    Layout.fillWidth: true
    implicitHeight: Theme.mainButtonHeight

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap

        Item {
            id: pictureArea

            Layout.fillHeight: true
            implicitWidth: Theme.touchSize
        }
        LineText {
            size: Theme.fontButton
            text: root.title
        }
        LineText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            muted: true
            text: root.value
        }
        Icon {
            name: "arrow_right"
            size: Theme.iconSmall
        }
    }
}
