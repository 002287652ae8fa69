import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// A row of a settings card: icon and name, its children on the right, and a line below.
ColumnLayout {
    id: root

    default property alias controls: controlRow.data
    property alias icon: picture.name
    property alias text: label.text
    property bool isLast: false

    spacing: Theme.gapTiny

    RowLayout {
        Layout.minimumHeight: Theme.touchSize
        spacing: Theme.gap

        Icon {
            id: picture
        }
        BodyText {
            id: label

            Layout.fillWidth: true
            font.weight: Font.Bold
        }
        RowLayout {
            id: controlRow

            Layout.fillWidth: false
            spacing: Theme.gapSmall
        }
    }
    Divider {
        Layout.fillWidth: true
        visible: !root.isLast
    }
}
