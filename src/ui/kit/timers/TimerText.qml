import QtQuick
import Chess.Ui.Framework

// Counts down from `seconds`, on a pill with a clock: "2h 5m". With less than a second it just stands.
View {
    id: root

    property real seconds: 0
    property bool showSeconds: true
    property bool twoFields: true
    property alias icon: chip.icon
    property alias size: chip.size
    property alias color: chip.color
    property alias textColor: chip.textColor
    readonly property string text: viewState.Text

    signal elapsed

    function handleElapsed() {
        elapsed();
    }

    implicitWidth: chip.implicitWidth
    implicitHeight: chip.implicitHeight
    handOver: ({
            "seconds": seconds,
            "showSeconds": showSeconds,
            "twoFields": twoFields
        })

    Chip {
        id: chip

        anchors.fill: parent
        icon: "clock"
        size: Theme.fontCaption + 4
        text: root.text
    }
}
