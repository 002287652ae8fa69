import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework

View {
    id: root

    readonly property int animationDuration: 3000
    // Heights above the middle of the screen.
    readonly property real moveStartValue: -40
    readonly property real moveEndValue: 100
    property real progress: 0

    stageLayer: "notices"

    NumberAnimation on progress  {
        from: 0
        to: 1
        duration: root.animationDuration
        easing.type: Easing.InOutQuad
        onFinished: root.close()
    }

    Card {
        objectName: "errorCard"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.moveStartValue - (root.moveEndValue - root.moveStartValue) * root.progress
        width: Theme.popupWidth + Theme.gapLarge
        color: Theme.shaded(root.viewState.IsConfirmation ? Theme.teal : Theme.red)
        opacity: Math.min(1, 150 * root.progress, 20 * (1 - root.progress))

        RowLayout {
            spacing: Theme.gap

            Icon {
                name: root.viewState.IsConfirmation ? "done" : "warning"
                size: 110
            }
            BodyText {
                objectName: "errorText"
                Layout.fillWidth: true
                color: Theme.white
                font.weight: Font.Bold
                text: root.viewState.ErrorDescription
            }
        }
    }
}
