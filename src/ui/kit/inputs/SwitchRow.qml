import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework

// A setting: icon, name and switch. The switch takes the objectName `name`.
RowLayout {
    id: root

    property string icon
    property alias name: toggle.objectName
    property alias text: label.text
    property alias checked: toggle.checked

    signal toggled(bool isOn)

    spacing: Theme.gap

    Icon {
        name: root.icon
        visible: root.icon !== ""
    }
    BodyText {
        id: label

        Layout.fillWidth: true
        font.weight: Font.Bold
    }
    ToggleSwitch {
        id: toggle

        onToggled: isOn => root.toggled(isOn)
    }
}
