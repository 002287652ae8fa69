import QtQuick
import Chess.Ui.Framework

// A scrolling list with a loading, an error and an empty state.
// Give it `items`, a list from a view state, and its rows, which read `modelData`, are rebuilt only when
// the list really differs; it stays scrolled where it was. Any other `model` works too.
ListView {
    id: root

    property var items
    property alias loading: status.loading
    property alias errorText: status.errorText
    property alias errorIcon: status.errorIcon
    property alias emptyText: status.emptyText
    property alias emptyIcon: status.emptyIcon
    property alias retryText: status.retryText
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

    function _showItems() {
        if (items === undefined || items === null || Values.same(items, model))
            return;
        const scrolled = contentY - originY;
        model = items;
        forceLayout();
        contentY = originY + Math.max(-topMargin, Math.min(scrolled, contentHeight + bottomMargin - height));
    }

    bottomMargin: Theme.gapSmall
    boundsBehavior: Flickable.DragOverBounds
    clip: true
    contentItem.visible: showsRows
    flickDeceleration: 4000
    maximumFlickVelocity: 7000
    spacing: Theme.gapSmall
    onItemsChanged: _showItems()
    onMovementStarted: glide.stop()

    NumberAnimation {
        id: glide

        target: root
        property: "contentY"
        duration: Theme.normal
        easing.type: Easing.OutQuad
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
