import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework

// An ivory card that stacks its children in a column and is as tall as they are.
// For a free arrangement use a `Slab`.
Slab {
    id: root

    default property alias rows: column.data
    property real padding: Theme.gap
    property alias spacing: column.spacing

    implicitWidth: column.implicitWidth + 2 * (padding + Theme.outline)
    implicitHeight: column.implicitHeight + 2 * (padding + Theme.outline) + lip
    lip: 10

    content: ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: root.padding
        spacing: Theme.gapSmall
    }
}
