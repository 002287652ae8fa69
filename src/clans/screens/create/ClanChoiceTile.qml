import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// A caption, the picture chosen so far, which is the child, and the button that changes it.
ColumnLayout {
    id: root

    default property alias picture: frame.data
    property alias title: caption.text

    signal choose

    Layout.preferredWidth: 1
    spacing: Theme.gapSmall

    LineText {
        id: caption

        Layout.fillWidth: true
        centered: true
    }
    Item {
        id: frame

        Layout.fillWidth: true
        implicitHeight: Theme.iconLarge
    }
    GameButton {
        objectName: "chooseButton"
        Layout.fillWidth: true
        color: Theme.teal
        enabled: root.enabled
        text: Texts.get("clan_choose")
        onClicked: root.choose()
    }
}
