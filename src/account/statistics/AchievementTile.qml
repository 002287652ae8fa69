import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// A picture over a value and its title. The tiles of a row share its width.
Well {
    id: root

    property string name
    property string icon
    property string title
    property string value

    Layout.fillHeight: true
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: column.height + 2 * Theme.gapSmall

    Column {
        id: column

        x: Theme.gapSmall
        y: Theme.gapSmall
        width: parent.width - 2 * x

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.icon
            size: 116
        }
        LineText {
            objectName: root.name
            width: parent.width
            centered: true
            size: Theme.fontButton
            text: root.value
        }
        CaptionText {
            width: parent.width
            centered: true
            text: root.title
        }
    }
}
