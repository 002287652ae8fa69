import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// One thing that an offer holds: a picture over its amount, in a recess.
Well {
    id: root

    property alias icon: picture.name
    property alias text: amount.text
    property alias caption: captionText.text

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 270

    Column {
        anchors.centerIn: parent
        width: parent.width - Theme.gap

        Icon {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            size: captionText.visible ? 130 : 165
        }

        LineText {
            id: captionText

            width: parent.width
            centered: true
            muted: true
            size: Theme.fontCaption
            visible: text !== ""
        }

        LineText {
            id: amount

            width: parent.width
            centered: true
            size: Theme.fontHeading
        }
    }
}
