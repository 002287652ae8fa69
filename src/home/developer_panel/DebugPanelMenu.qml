import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// A drawer at the left edge, of which only the handle shows while it is closed.
View {
    id: root

    readonly property int animTime: 350
    property bool opened: false

    // A slide under way is finished first.
    function toggleMenu() {
        slide.complete();
        opened = !opened;
        slide.to = opened ? 0 : -drawer.width;
        slide.start();
    }

    stageLayer: "notices"

    NumberAnimation {
        id: slide

        target: drawer
        property: "x"
        duration: root.animTime
        easing.type: Easing.InOutSine
    }
    Rectangle {
        id: drawer

        objectName: "debugDrawer"
        x: -width
        width: 820
        height: parent.height
        color: Theme.night
        visible: x > -width

        InputBlocker {
        }
        ScrollColumn {
            anchors.fill: parent
            anchors.margins: Theme.gap

            CaptionText {
                objectName: "segmentationUserGroupText"
                Layout.fillWidth: true
                text: root.viewState.SegmentationUserGroupText
            }
            Grid {
                id: grid

                Layout.fillWidth: true
                columns: 2
                spacing: Theme.gapSmall

                Repeater {
                    model: root.viewState.Buttons.length

                    GameButton {
                        required property int index

                        objectName: root.viewState.Buttons[index].Name
                        width: (grid.width - grid.spacing) / 2
                        color: Theme.teal
                        size: Theme.fontCaption
                        text: root.viewState.Buttons[index].Label
                        onClicked: root.viewModel.Run(index)
                    }
                }
            }
        }
    }
    IconButton {
        objectName: "debugMenuButton"
        x: drawer.x + drawer.width - Theme.gapSmall
        y: parent.height * 0.42
        color: Theme.red
        icon: root.opened ? "arrow_left" : "arrow_right"
        size: 84
        onClicked: root.toggleMenu()
    }
}
