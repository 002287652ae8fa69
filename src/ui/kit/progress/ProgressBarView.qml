import QtQuick
import Chess.Ui.Framework

// A bar that fills to `value`, with a text on it. Set the properties, or `viewState`, a `ProgressBarViewState`.
Rectangle {
    id: root

    property var viewState
    property real from: viewState?.Min ?? 0
    property real to: viewState?.Max ?? 1
    property real value: viewState?.CurrentValue ?? 0
    property bool animated: viewState?.IncludeAnimation ?? true
    property int fillDuration: Theme.slow
    property color fillColor: Theme.green
    property string text: viewState?.CurrentValueText ?? ""
    property real shownValue: 0
    property bool _isReady: false
    readonly property real fraction: to > from ? Math.max(0, Math.min(1, (shownValue - from) / (to - from))) : 0

    implicitWidth: 600
    implicitHeight: 68
    border.color: Theme.ink
    border.width: Theme.outline
    color: Theme.night
    radius: height / 2
    onValueChanged: {
        fill.stop();
        // Read from the state itself: the binding of `animated` may not have followed it yet.
        if (_isReady && (viewState?.IncludeAnimation ?? animated)) {
            fill.to = value;
            fill.start();
        } else {
            shownValue = value;
        }
    }
    Component.onCompleted: _isReady = true

    NumberAnimation {
        id: fill

        target: root
        property: "shownValue"
        duration: root.fillDuration
        easing.type: Easing.OutQuad
    }
    Rectangle {
        x: Theme.outline
        y: Theme.outline
        width: height + (parent.width - 2 * x - height) * root.fraction
        height: parent.height - 2 * y
        color: root.fillColor
        radius: height / 2
        visible: root.fraction > 0

        Rectangle {
            x: parent.height * 0.3
            y: parent.height * 0.12
            width: parent.width - 2 * x
            height: parent.height * 0.3
            color: Theme.gloss
            radius: height / 2
        }
    }
    DisplayText {
        id: label

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        width: parent.width - parent.height
        size: Math.min(Theme.fontBody, root.height * 0.6)
        text: root.text
    }
}
