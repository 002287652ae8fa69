import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A rating on four rolling digits, with a badge below for the gain or loss.
// Set `viewState`, an `EloCounterState`, or call the functions.
Item {
    id: root

    property var viewState
    property real digitSize: 96
    readonly property real _pitch: digitSize * 1.3
    property real _time: 0
    property bool _showsGain: false
    property bool _hasAnnounced: false

    // The first roll has settled. Later rolls are not announced.
    signal allNumbersSet

    function setCounterDigits(elo) {
        _prepare(elo, elo);
        _time = roll.duration;
    }

    function setupCounter(currentElo, oldElo) {
        _prepare(oldElo, currentElo);
        _showsGain = !roll.isFirstRating;
        rolling.start();
    }

    function _prepare(from, to) {
        rolling.stop();
        _showsGain = false;
        roll.from = from;
        roll.to = to;
        _time = 0;
    }

    function _render() {
        if (!viewState)
            return;
        const target = viewState.TargetValue;
        if (target === undefined || target === null)
            setCounterDigits(viewState.InitialValue);
        else if (viewState.InstantView)
            setCounterDigits(target);
        else
            setupCounter(target, viewState.InitialValue);
    }

    // Changes only when the state really does, so that an unrelated change of the screen restarts nothing.
    readonly property string _request: viewState ? [viewState.InitialValue, viewState.TargetValue, viewState.InstantView].join() : ""

    implicitWidth: housing.width
    implicitHeight: housing.height + gain.height - Theme.gapSmall
    on_RequestChanged: _render()
    Component.onCompleted: _render()

    EloRoll {
        id: roll
    }
    NumberAnimation {
        id: rolling

        target: root
        property: "_time"
        from: 0
        to: roll.duration
        duration: roll.duration
        onFinished: {
            if (!root._hasAnnounced) {
                root._hasAnnounced = true;
                root.allNumbersSet();
            }
        }
    }
    Tag {
        id: gain

        objectName: "eloGain"
        anchors.horizontalCenter: housing.horizontalCenter
        y: housing.height - height + (height - Theme.gapSmall) * Math.min(1, root._time / roll.badgeDuration)
        z: y > housing.height - height / 2 ? 1 : 0
        width: Math.max(implicitWidth, housing.width / 2.4)
        color: roll.isUp ? Theme.green : Theme.red
        size: root.digitSize * 0.46
        text: roll.gainText
        visible: root._showsGain
    }
    Rectangle {
        id: housing

        anchors.horizontalCenter: parent.horizontalCenter
        width: columns.width + 2 * Theme.gapSmall
        height: columns.height + 2 * Theme.gapSmall
        border.color: Theme.ink
        border.width: Theme.outline
        color: Theme.night
        radius: Theme.radius

        Row {
            id: columns

            anchors.centerIn: parent
            spacing: Theme.gapTiny

            Repeater {
                model: 4

                Rectangle {
                    id: column

                    required property int index
                    readonly property real entry: {
                        roll.from;
                        roll.to;
                        return roll.entryAt(index, root._time);
                    }
                    readonly property bool isLight: true

                    objectName: "eloDigit" + index
                    width: root.digitSize * 0.95
                    height: root._pitch
                    clip: true
                    radius: Theme.radiusSmall

                    gradient: Gradient {
                        GradientStop {
                            position: 0
                            color: Theme.shaded(Theme.ivory)
                        }
                        GradientStop {
                            position: 0.5
                            color: Theme.white
                        }
                        GradientStop {
                            position: 1
                            color: Theme.shaded(Theme.ivory)
                        }
                    }

                    Repeater {
                        model: 2

                        LineText {
                            required property int index

                            y: (index - column.entry % 1) * height
                            width: column.width
                            height: column.height
                            centered: true
                            size: root.digitSize
                            text: (Math.floor(column.entry) + index) % 10
                            visible: y < height
                        }
                    }
                }
            }
        }
    }
}
