import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    readonly property size mapSize: Qt.size(1080, 6200)
    readonly property int stripCount: 4
    readonly property int stripOverlap: 4
    readonly property real zoom: width / mapSize.width
    // The picture leaves room for them at these places.
    readonly property var zones: [{
            "name": Texts.get("easy"),
            "color": Theme.green,
            "X": -230,
            "Y": 640
        }, {
            "name": Texts.get("medium"),
            "color": Theme.orange,
            "X": -270,
            "Y": 2330
        }, {
            "name": Texts.get("hard"),
            "color": Theme.violet,
            "X": -250,
            "Y": 4420
        }]

    function pointOf(place) {
        return Qt.point((mapSize.width / 2 + place.X) * zoom, (mapSize.height - place.Y) * zoom);
    }
    function setMapPosition() {
        const centred = pointOf(viewState.MapPosition).y - height / 2;
        map.contentY = Math.max(0, Math.min(map.contentHeight - height, centred));
    }

    onBackPressed: viewModel.RequestBack()
    onHeightChanged: Qt.callLater(setMapPosition)
    onWidthChanged: Qt.callLater(setMapPosition)
    Component.onCompleted: Qt.callLater(setMapPosition)

    Flickable {
        id: map

        objectName: "challengesMap"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: root.mapSize.height * root.zoom
        maximumFlickVelocity: 6000

        Repeater {
            model: root.stripCount

            Picture {
                required property int index

                y: index * map.contentHeight / root.stripCount
                width: map.width
                height: map.contentHeight / root.stripCount + root.stripOverlap * root.zoom
                fillMode: Picture.Stretch
                source: "challenges/map_" + index
            }
        }
        Repeater {
            model: root.zones

            Ribbon {
                required property var modelData

                x: root.pointOf(modelData).x - width / 2
                y: root.pointOf(modelData).y - height / 2
                width: 460
                color: modelData.color
                scale: 0.85
                text: modelData.name
            }
        }
        Repeater {
            model: KeyedListModel {
                items: root.viewState.ChallengeLevelViewStateList
                key: "Index"
            }

            ChallengeLevelView {
                required property var item

                objectName: "level_" + item.LevelIdText
                x: root.pointOf(item.Place).x - width / 2
                y: root.pointOf(item.Place).y - height / 2
                level: item

                onEnterLevelButtonClick: root.viewModel.RequestOpenLevel(item.Index)
                onUnlockButtonClick: root.viewModel.RequestTryUnlockLevel(item.Index)
            }
        }
    }
    Rectangle {
        width: parent.width
        height: 1.6 * Theme.titleBarHeight

        gradient: Gradient {
            GradientStop {
                color: Theme.scrim
                position: 0
            }
            GradientStop {
                color: "transparent"
                position: 1
            }
        }
    }
    FullscreenProgressBarView {
        objectName: "loadingIndicator"
        visible: root.viewState.IsLoadingIndicatorVisible
    }
    TitleBar {
        width: parent.width

        onBack: root.viewModel.RequestBack()
    }
    Chip {
        objectName: "shoesCountText"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: Theme.titleBarHeight - Theme.gapSmall
        border.color: Theme.ink
        border.width: Theme.outline
        icon: "challenges/shoe"
        size: Theme.fontButton
        text: root.viewState.ShoesCountText
        visible: text !== ""
    }
}
