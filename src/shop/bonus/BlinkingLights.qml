import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A string of fairground bulbs that light up by turns.
Item {
    id: root

    readonly property int count: Math.max(2, Math.floor(width / 64))
    property int turn: 0

    Rest {
        running: root.visible
        time: Theme.slow
        onFinished: {
            root.turn = 1 - root.turn;
            restart();
        }
    }

    Repeater {
        model: root.count

        Rectangle {
            required property int index

            x: (root.width - width) * index / (root.count - 1)
            y: -height / 2 + 2
            width: 28
            height: width
            border.color: Theme.ink
            border.width: 4
            color: index % 2 === root.turn ? Theme.white : Theme.amber
            radius: width / 2
        }
    }
}
