import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The engine's levels as a row of opponents, over a plate with the chosen one's level and best result.
View {
    id: root

    implicitWidth: 1080
    implicitHeight: pager.height + plate.height

    Picture {
        anchors.centerIn: pager
        width: 760
        height: width
        opacity: 0.35
        source: "brand/rays"
    }

    DifficultyViewPager {
        id: pager

        objectName: "levelPager"
        width: parent.width
        // An arrow turns the page at speed 40 for a moment, where any other turn goes at 15.
        arrowMoveDuration: moveDuration * 15 / 40
        arrowMoveHold: 100
        arrowsVisible: true
        clip: true
        items: root.viewState.Levels
        pageWidth: 300
        startingScreen: root.viewState.StartingPage
        onPageChanged: (index, item) => root.viewModel.SelectLevel(item.Level)
    }

    Slab {
        id: plate

        anchors.top: pager.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 800
        height: 124
        lip: 10
        radius: height / 2

        LineText {
            objectName: "cpuLevelText"
            x: Theme.gapLarge
            width: parent.width / 2 - x
            height: parent.height
            size: Theme.fontHeading
            text: root.viewState.CpuLevelText
            textFormat: Text.StyledText
        }

        Icon {
            anchors.right: result.left
            anchors.rightMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            name: root.viewState.BestResultImage
            size: 72
        }

        LineText {
            id: result

            objectName: "bestResultText"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gapLarge
            width: Math.min(natural.advanceWidth + 2, 280)
            height: parent.height
            muted: true
            text: root.viewState.BestResultText

            TextMetrics {
                id: natural

                font: result.font
                text: result.text
            }
        }
    }
}
