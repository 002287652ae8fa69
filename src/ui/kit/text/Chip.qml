import QtQuick
import Chess.Ui.Framework

// A dark pill with an icon and a short text.
Rectangle {
    readonly property bool isLight: false
    property alias icon: content.icon
    property alias text: content.text
    property alias size: content.size
    property alias textColor: content.color

    implicitWidth: content.width + height * 0.6
    implicitHeight: size * 1.8
    color: Theme.night
    radius: height / 2

    IconText {
        id: content

        anchors.centerIn: parent
    }
}
