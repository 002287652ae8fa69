import QtQuick
import Chess.Ui.Framework

// Pages side by side that snap to the middle. Give it `items`; a page reads `required property var item`
// and is `pageWidth` wide. A `PagerCell` makes a good page.
ListView {
    id: root

    property alias items: pages.items
    property real pageWidth: width
    // The page shown when the pages first come, or when their number changes.
    property int startingScreen: 0
    property bool arrowsVisible: false
    property bool arrowsWiggle: false
    // How long a turn to the next page takes. A turn by the arrows may run at its own pace, which lasts
    // `arrowMoveHold` milliseconds.
    property int moveDuration: Theme.normal
    property int arrowMoveDuration: moveDuration
    property int arrowMoveHold: 0
    property bool _isArrowMove: false
    // Where the pager last came to rest; `currentIndex` follows the finger. -1 without pages.
    property int currentPage: -1
    // Unlike `count`, this does not wait for the next frame.
    readonly property int _pageCount: pages.count

    // The player, or one of the functions below, turned to another page.
    signal pageChanged(int index, var item)
    signal arrowClicked

    // Ignores an index that is no page.
    function goToPage(index) {
        if (index < 0 || index >= count)
            return;
        cancelFlick();
        currentIndex = index;
        _settle();
    }

    function goToScreenModel(direction) {
        goToPage(Math.max(0, currentIndex + direction));
    }

    function goToModel(item) {
        const wanted = JSON.stringify(item);
        const index = Array.from(items).findIndex(page => JSON.stringify(page) === wanted);
        if (index < 0)
            console.error("Pager does not contain model: " + wanted);
        goToPage(Math.max(0, index));
    }

    function _turnByArrow(direction) {
        _isArrowMove = true;
        arrowMoveEnd.restart();
        goToScreenModel(direction);
        arrowClicked();
    }

    function _settle() {
        if (currentIndex < 0 || currentIndex === currentPage)
            return;
        currentPage = currentIndex;
        pageChanged(currentPage, items[currentPage]);
    }

    function _start() {
        forceLayout();
        currentPage = Math.min(Math.max(0, startingScreen), count - 1);
        _jumpToCurrentPage();
    }

    function _jumpToCurrentPage() {
        if (currentPage < 0 || width <= 0)
            return;
        positionViewAtIndex(currentPage, ListView.Center);
        currentIndex = currentPage;
    }

    cacheBuffer: Math.max(0, 2 * pageWidth)
    highlightMoveDuration: _isArrowMove ? arrowMoveDuration : moveDuration
    highlightRangeMode: ListView.StrictlyEnforceRange
    interactive: count > 0
    orientation: ListView.Horizontal
    preferredHighlightBegin: (width - pageWidth) / 2
    preferredHighlightEnd: (width + pageWidth) / 2
    snapMode: pageWidth > width / 2 ? ListView.SnapOneItem : ListView.SnapToItem
    on_PageCountChanged: Qt.callLater(_start)
    onMovementEnded: _settle()
    onWidthChanged: Qt.callLater(_jumpToCurrentPage)
    Component.onCompleted: _start()

    model: KeyedListModel {
        id: pages
    }

    Delay {
        id: arrowMoveEnd

        time: root.arrowMoveHold
        onFinished: root._isArrowMove = false
    }

    IconButton {
        objectName: "prevButton"
        parent: root
        x: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        icon: "arrow_left"
        round: true
        size: 112
        visible: root.arrowsVisible && root.currentIndex > 0
        onClicked: root._turnByArrow(-1)

        transform: FirstUseArrowAnimation {
            playing: root.arrowsWiggle
            reverseOffset: true
        }
    }
    IconButton {
        objectName: "nextButton"
        parent: root
        x: root.width - width - Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        icon: "arrow_right"
        round: true
        size: 112
        visible: root.arrowsVisible && root.currentIndex < root.count - 1
        onClicked: root._turnByArrow(1)

        transform: FirstUseArrowAnimation {
            playing: root.arrowsWiggle
        }
    }
}
