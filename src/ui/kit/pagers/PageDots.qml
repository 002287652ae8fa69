import QtQuick
import Chess.Ui.Framework

// One dot for each page, the current one lit.
Row {
    id: root

    property int count: 0
    property int currentIndex: 0

    spacing: Theme.gapSmall

    Repeater {
        model: root.count

        Rectangle {
            required property int index

            width: index === root.currentIndex ? 60 : height
            height: 28
            border.color: Theme.ink
            border.width: Theme.outline - 1
            color: index === root.currentIndex ? Theme.gold : Theme.slate
            radius: height / 2

            Behavior on width  {
                NumberAnimation {
                    duration: Theme.quick
                }
            }
        }
    }
}
