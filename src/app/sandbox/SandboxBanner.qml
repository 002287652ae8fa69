import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// The sample banner ad. Scenes end above it.
Rectangle {
    id: root

    // The room stays while a popup hides the banner, so that the scene behind the popup doesn't jump.
    readonly property bool _needsRoom: visible || Stage.ui.isOverlayVisible

    objectName: "bannerAd"
    height: 150
    color: Theme.ink
    onVisibleChanged: {
        if (visible)
            Stage.bannerHeight = height;
    }
    on_NeedsRoomChanged: Qt.callLater(() => Stage.bannerHeight = visible ? height : _needsRoom ? Stage.bannerHeight : 0)

    InputBlocker {
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.gap

        Icon {
            name: "video_ad"
        }

        LineText {
            Layout.fillWidth: true
            text: Texts.get("sandbox_ad_title")
        }

        Tag {
            color: Theme.blue
            text: Texts.get("sandbox")
        }
    }
}
