import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework

// A row of tabs. It shows `currentIndex` and reports taps; an index that no tab has selects none.
Well {
    id: root

    // Each tab is { text, name, icon, badgeCount, badgeMarked }; `name` becomes its objectName.
    property var tabs: []
    property int currentIndex: 0
    property bool hideTabLabelWhenInactive: false

    signal selected(int index)

    implicitHeight: Theme.buttonHeight
    radius: Theme.radius + Theme.gapTiny

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapTiny
        spacing: 0

        Repeater {
            model: root.tabs.length

            TabButton {
                required property int index
                readonly property var tab: root.tabs[index] ?? {}

                objectName: tab.name ?? "tab" + index
                Layout.fillHeight: true
                Layout.fillWidth: true
                badgeCount: tab.badgeCount ?? 0
                badgeMarked: tab.badgeMarked ?? false
                hideTabLabelWhenInactive: root.hideTabLabelWhenInactive
                icon: tab.icon ?? ""
                isSelected: index === root.currentIndex
                text: tab.text ?? ""
                onTapped: root.selected(index)
            }
        }
    }
}
