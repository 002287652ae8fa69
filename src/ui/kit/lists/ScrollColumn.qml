import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework

// Stacks its children in a column that scrolls when it is too tall.
Flickable {
    id: root

    default property alias rows: column.data
    property alias spacing: column.spacing

    implicitHeight: contentHeight
    boundsBehavior: Flickable.DragOverBounds
    clip: true
    contentHeight: column.implicitHeight + Theme.gapSmall
    flickDeceleration: 4000
    interactive: contentHeight > height
    maximumFlickVelocity: 7000

    ColumnLayout {
        id: column

        width: root.width
        spacing: Theme.gap
    }
    ScrollHint {
        view: root
    }
}
