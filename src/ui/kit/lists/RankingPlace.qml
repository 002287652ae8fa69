import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A place in a ranking: a medal for the first three, else the number.
Item {
    id: root

    property int position: 0

    implicitWidth: 104
    implicitHeight: 104

    Icon {
        id: medal

        anchors.centerIn: parent
        name: Pictures.rankingPosition(root.position)
        size: root.height
    }
    LineText {
        anchors.fill: parent
        centered: true
        size: Theme.fontBody + 6
        text: root.position
        visible: medal.name === "" && root.position > 0
    }
}
