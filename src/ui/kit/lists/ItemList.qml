import QtQuick
import Chess.Ui.Framework

// A scrolling list with a loading, an error and an empty state.
// Give it `items`, an array from a view state; its rows read `required property var item`.
ListView {
    id: root

    property alias items: rows.items
    // The field that identifies an item, so that rows survive insertions. Without one, its position does.
    property alias key: rows.key
    property alias loading: status.loading
    property alias errorText: status.errorText
    property alias errorIcon: status.errorIcon
    property alias emptyText: status.emptyText
    property alias emptyIcon: status.emptyIcon
    property alias retryText: status.retryText
    property int scrollDuration: Theme.normal
    property int scrollEasing: Easing.OutQuad
    readonly property bool showsRows: !status.active

    signal retry

    // Glides to the last row, unless the end is in view already.
    function scrollToEnd() {
        glide.stop();
        forceLayout();
        glide.from = contentY;
        positionViewAtEnd();
        glide.to = contentY;
        if (glide.to > glide.from) {
            contentY = glide.from;
            glide.start();
        }
    }

    bottomMargin: Theme.gapSmall
    boundsBehavior: Flickable.DragOverBounds
    clip: true
    contentItem.visible: showsRows
    flickDeceleration: 4000
    maximumFlickVelocity: 7000
    spacing: Theme.gapSmall
    onMovementStarted: glide.stop()

    model: KeyedListModel {
        id: rows
    }

    NumberAnimation {
        id: glide

        target: root
        property: "contentY"
        duration: root.scrollDuration
        easing.type: root.scrollEasing
    }
    ScrollHint {
        view: root
    }
    ListStatus {
        id: status

        parent: root
        anchors.fill: parent
        empty: root.count === 0
        onRetry: root.retry()
    }
}
