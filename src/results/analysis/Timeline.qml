import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A slider over whole numbers, with markers on some of them. It shows `value` and reports what the player did.
Item {
    id: root

    property int minimum: -1
    property int maximum: 0
    property int value: minimum
    // Of `TimelineEventData`, at most one for each value.
    property var events: []
    // How far the markers stand off the bar, above and below in turn.
    property real iconPositionYOffset: 0
    // How far a marker at either end is pulled inwards.
    property real minimumEventOffset: 0
    property real maximumEventOffset: 0

    // The player dragged or tapped the bar to another value.
    signal moved(int value)
    signal eventClicked(int value)
    // The value has changed to a marker's.
    signal eventSelected(int value)

    function _xOf(position) {
        return maximum > minimum ? bar.width * (Math.max(minimum, Math.min(maximum, position)) - minimum) / (maximum - minimum) : 0;
    }

    function _slideTo(x) {
        const fraction = Math.max(0, Math.min(1, (x - bar.x) / bar.width));
        const wanted = minimum + Math.round(fraction * (maximum - minimum));
        if (wanted !== value)
            moved(wanted);
    }

    implicitWidth: 900
    implicitHeight: 240
    onValueChanged: {
        if (events.some(event => event.Value === value))
            eventSelected(value);
    }

    MouseArea {
        objectName: "timelineSlider"
        anchors.fill: parent
        preventStealing: true
        onPositionChanged: mouse => root._slideTo(mouse.x)
        onPressed: mouse => root._slideTo(mouse.x)
    }
    ProgressBarView {
        anchors.centerIn: parent
        width: bar.width + height
        height: 34
        animated: false
        fillColor: Theme.teal
        from: root.minimum
        to: root.maximum
        value: root.value
    }
    Item {
        id: bar

        anchors.centerIn: parent
        width: root.width - Theme.icon

        Slab {
            x: root._xOf(root.value) - width / 2
            y: -height / 2
            width: 52
            height: 58
            lip: 6
            radius: width / 2
        }
        Repeater {
            model: KeyedListModel {
                items: root.events
                key: "Value"
            }

            TimelineEvent {
                required property int index
                required property var item

                objectName: "timelineEvent" + item.Value
                x: root._xOf(item.Value) - width / 2 + (item.Value === root.minimum ? root.minimumEventOffset : item.Value === root.maximum ? -root.maximumEventOffset : 0)
                y: (above ? -1 : 1) * root.iconPositionYOffset - height / 2
                above: root.iconPositionYOffset === 0 || index % 2 === 0
                icon: item.Icon
                selected: item.Value === root.value
                text: item.Text
                onTapped: root.eventClicked(item.Value)
            }
        }
    }
}
