import QtQuick
import Chess.Ui.Framework

// A thin bar that shows where a list is while it moves. Make it a child of the list.
Rectangle {
    required property Flickable view

    parent: view
    x: view.width - width
    y: view.visibleArea.yPosition * view.height
    z: 2
    width: Theme.gapTiny
    height: view.visibleArea.heightRatio * view.height
    color: Theme.slate
    opacity: view.moving && view.visibleArea.heightRatio < 1 ? 1 : 0
    radius: width / 2

    Behavior on opacity  {
        NumberAnimation {
            duration: Theme.normal
        }
    }
}
